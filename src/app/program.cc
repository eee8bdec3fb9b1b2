/*
 * Owns the dictionary and the word for the whole run, as QueryLoop never returns.
 */
#include "app/program.h"

#include "app/query_loop.h"
#include "app/start_up.h"

namespace vantole {

void ProgramEntry() {
  Dictionary dictionary;
  StartUp(dictionary);
  Text word_buffer;
  QueryLoop(dictionary, word_buffer);
}

}  // namespace vantole
