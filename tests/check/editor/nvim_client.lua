-- Drives vantole-check --lsp from Neovim's own LSP client: opens the file, waits for its
-- diagnostics, asks for the quick fix at the first one and applies it, then writes what it saw.
local program, data, file, result = vim.env.VANTOLE_CHECK, vim.env.VANTOLE_DATA,
  vim.env.CHECKED_FILE, vim.env.RESULT_FILE

local function finish(lines, code)
  vim.fn.writefile(lines, result)
  vim.cmd((code == 0) and 'qall!' or 'cquit! ' .. code)
end

local ok, failure = pcall(function()
  vim.cmd('edit ' .. vim.fn.fnameescape(file))
  local buffer = vim.api.nvim_get_current_buf()
  local client = vim.lsp.start_client({
    name = 'vantole',
    cmd = { program, '--lsp', '--data', data },
    root_dir = vim.fn.fnamemodify(file, ':h'),
  })
  assert(client, 'the server did not start')
  vim.lsp.buf_attach_client(buffer, client)
  assert(vim.wait(10000, function() return #vim.diagnostic.get(buffer) > 0 end, 20),
    'no diagnostics came')
  local diagnostic = vim.diagnostic.get(buffer)[1]
  -- The diagnostic's columns are bytes; the request's, made at the cursor, are UTF-16 units.
  vim.api.nvim_win_set_cursor(0, { diagnostic.lnum + 1, diagnostic.col })
  local params = vim.lsp.util.make_range_params()
  params.context = { diagnostics = {} }
  local answers = vim.lsp.buf_request_sync(buffer, 'textDocument/codeAction', params, 10000)
  local action = answers and answers[client] and answers[client].result
    and answers[client].result[1]
  assert(action, 'no quick fix came')
  vim.lsp.util.apply_workspace_edit(action.edit, 'utf-16')
  local lines = {
    string.format('%d:%d-%d:%d %s %s', diagnostic.lnum, diagnostic.col, diagnostic.end_lnum,
      diagnostic.end_col, diagnostic.source, diagnostic.message),
    action.title,
  }
  vim.list_extend(lines, vim.api.nvim_buf_get_lines(buffer, 0, -1, false))
  vim.lsp.stop_client(client)
  finish(lines, 0)
end)
if not ok then finish({ 'failed: ' .. tostring(failure) }, 1) end
