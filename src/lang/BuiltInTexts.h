/*
 * Holds fixed English texts for the read and write progress dialogs, the confirmation prompts,
 * error messages, file-dialog names and the name of an unsaved file. They are C++17 inline
 * variables, so every translation unit shares one instance of each.
 */
#pragma once
#include <QString>

namespace zw7j::BuiltInText {

// Texts the program carries itself rather than reading them from the language file.
inline const QString ReadProgressCaption = QStringLiteral("Read data from radio");
inline const QString WriteProgressCaption = QStringLiteral("Write data to radio");
inline const QString CompletionPercentage = QStringLiteral("Completion percentage:");
// The CR LF pair breaks the prompt over two lines in the message box.
inline const QString ConfirmRead = QStringLiteral("Read data from radio.\r\nDo you wish to continue?");
inline const QString ConfirmWrite = QStringLiteral("Write data to radio.\r\nDo you wish to continue?");
inline const QString ModelTypeWrong = QStringLiteral("Model type is wrong.");
inline const QString VersionWrong = QStringLiteral("Version is wrong.");
inline const QString FrequencysWrong = QStringLiteral("Frequencys is wrong!");
inline const QString AllDataCleared = QStringLiteral("All data will be cleared.");
inline const QString FileError = QStringLiteral("file error.");
inline const QString OverwriteContinue = QStringLiteral("file will be Overwrite,Continue?");
inline const QString SaveModifiedFirst = QStringLiteral("File has been modify,save it now?");
inline const QString DataFile = QStringLiteral("Data File");
// Written in Qt's file-dialog filter form, a title followed by the pattern in parentheses.
inline const QString DataFileFilter = QStringLiteral("Data File (*.dat)");
inline const QString CommSetting = QStringLiteral("Comm Setting");
inline const QString UntitledFileName = QStringLiteral("new.dat");

} // namespace zw7j::BuiltInText
