#pragma once

namespace tessaline::shell {

// Qt's own texts (standard buttons, file dialogs, the overwrite question) in the program's
// language: 1 French, 2 English (Qt's built-in texts). Returns false when the French catalogue
// is not installed, in which case Qt speaks English.
bool use_qt_translations(int langue);

}  // namespace tessaline::shell
