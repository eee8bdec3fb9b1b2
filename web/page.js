// The page: a syllable's listing as the screen program shows it, and a text's findings as it is
// written, each with its fix.
import { load } from './vantole.js';

const $ = (id) => document.getElementById(id);
const word = $('word');
const listing = $('listing');
const text = $('text');
const findingsList = $('findings');
const marked = $('marked');
const summary = $('summary');
const fixStrong = $('fix-strong');

// What each kind of evidence says, in Vietnamese.
function evidenceText(finding) {
  switch (finding.evidence_kind) {
    case 'compound':
    case 'phrase':
      return `Từ có sẵn: ${finding.evidence.join(', ')}`;
    case 'frequency': {
      const [[twin, twinCount], [written, writtenCount]] = finding.counts;
      return `Trong văn bản mẫu: «${twin}» ${twinCount} lần, «${written}» ${writtenCount} lần`;
    }
    case 'topic': {
      const [[twin], [written]] = finding.counts;
      return `Cạnh «${finding.nearby.join(', ')}» trong câu, văn bản mẫu có «${twin}» nhiều hơn hẳn «${written}»`;
    }
    case 'twin-commoner':
      return `«${finding.suggestion}» có trong nhiều từ hơn hẳn`;
    case 'tone-choice':
      return `Không ai viết «${finding.word}»; có lẽ là «${finding.suggestion}»`;
    case 'unknown':
      return 'Không phải tiếng đã biết';
    case 'tone-placement':
      return 'Cách đặt dấu khác kiểu đã chọn';
    default:
      return finding.reason;
  }
}

function element(tag, properties, ...children) {
  const made = Object.assign(document.createElement(tag), properties);
  made.append(...children);
  return made;
}

function start(vantole) {
  const options = () => ({
    format: $('format').value,
    tonePlacement: $('tone-placement').value,
    words: $('own-words').value,
  });

  function showListing() {
    const lines = vantole.lookup(word.value);
    listing.textContent = lines ? lines.join('\n') : 'Tiếng này có chữ không gõ được.';
  }

  // Writes `replacement` over the text's [from, to) as typing would, so that undo takes it back.
  function replace(from, to, replacement) {
    text.focus();
    text.setSelectionRange(from, to);
    if (!document.execCommand('insertText', false, replacement)) {
      text.setRangeText(replacement, from, to, 'end');
    }
    showFindings();
  }

  function findingItem(finding) {
    const place = `Dòng ${finding.line}, cột ${finding.column}: `;
    const said =
      finding.suggestion === null
        ? `«${finding.word}»`
        : `«${finding.word}» → «${finding.suggestion}»`;
    const item = element(
      'li',
      { className: 'finding' },
      place,
      element('strong', {}, said),
      element('span', { className: 'evidence' }, evidenceText(finding)),
    );
    item.dataset.suggestion = finding.suggestion ?? '';
    const show = element('button', { type: 'button', className: 'show' }, 'Xem trong bài');
    show.addEventListener('click', () => {
      text.focus();
      text.setSelectionRange(finding.utf16_offset, finding.end_utf16_offset);
    });
    item.append(show);
    if (finding.suggestion !== null && finding.replaceable) {
      const fix = element('button', { type: 'button', className: 'fix' }, `Sửa thành «${finding.suggestion}»`);
      fix.addEventListener('click', () =>
        replace(finding.utf16_offset, finding.end_utf16_offset, finding.suggestion),
      );
      item.append(fix);
    }
    return item;
  }

  // The text again, each finding's syllable in a <mark>.
  function markText(value, findings) {
    const pieces = [];
    let at = 0;
    for (const finding of findings) {
      pieces.push(value.slice(at, finding.utf16_offset));
      pieces.push(element('mark', {}, value.slice(finding.utf16_offset, finding.end_utf16_offset)));
      at = finding.end_utf16_offset;
    }
    pieces.push(value.slice(at));
    marked.replaceChildren(...(findings.length ? pieces : []));
  }

  function showFindings() {
    const value = text.value;
    let findings;
    try {
      findings = vantole.check(value, options());
    } catch (error) {
      summary.textContent = `Không soát được: ${error.message}`;
      findingsList.replaceChildren();
      marked.replaceChildren();
      return;
    }
    summary.textContent =
      value.trim() === ''
        ? ''
        : findings.length === 0
          ? 'Không thấy chỗ nào nghi sai dấu hỏi, ngã.'
          : `${findings.length} chỗ nghi sai:`;
    findingsList.replaceChildren(...findings.map(findingItem));
    markText(value, findings);
    fixStrong.disabled = findings.length === 0 || vantole.fix(value, options()) === value;
  }

  word.addEventListener('input', showListing);
  word.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') showListing();
  });
  text.addEventListener('input', showFindings);
  for (const id of ['format', 'tone-placement', 'own-words']) {
    $(id).addEventListener('input', showFindings);
  }
  fixStrong.addEventListener('click', () => replace(0, text.value.length, vantole.fix(text.value, options())));
  $('copy').addEventListener('click', async () => {
    try {
      await navigator.clipboard.writeText(text.value);
      summary.textContent = 'Đã chép bài.';
    } catch {
      text.focus();
      text.select();
      summary.textContent = 'Bài đã được chọn: nhấn Ctrl+C để chép.';
    }
  });
  word.disabled = text.disabled = false;
  $('status').textContent = 'Sẵn sàng.';
  word.focus();
  showFindings();
}

load().then(start, (error) => {
  $('status').textContent = `Không nạp được từ điển: ${error.message}`;
});
