#pragma once

// The numbers of the language texts (keys of section OTHER of the language file), one group per
// area of the program. The numbers are the language file's keys and never change. Each group
// names the block its new texts take, so that texts added by different work never share a number.
namespace zw7j::TextId {

// Texts with a fixed role wherever they are shown.
constexpr int FontName = 20;        // font of the windows the language is applied to
constexpr int FontSize = 21;
constexpr int Ok = 101;             // OK buttons of dialogs
constexpr int Cancel = 102;         // Cancel buttons of dialogs
constexpr int Title = 8900;         // the application's title and the main window's caption

// Menus, their entries and the toolbar. New entries: 5000-5199.
namespace Menu {
constexpr int File = 1000;
constexpr int FileNew = 1001;
constexpr int FileOpen = 1002;
constexpr int FileSave = 1003;
constexpr int FileSaveAs = 1004;
constexpr int FilePrint = 1005;
constexpr int FileExit = 1006;
constexpr int Edit = 1010;
constexpr int EditChannels = 1011;
constexpr int View = 1020;
constexpr int EditFunctionSettings = 1021;
constexpr int ViewToolBar = 1026;
constexpr int ViewStatusBar = 1027;
constexpr int Set = 1030;
constexpr int SetPort = 1031;
constexpr int SetLanguage = 1032;
constexpr int SetInitialise = 1033;
constexpr int Radio = 1040;
constexpr int RadioRead = 1041;
constexpr int RadioWrite = 1042;
constexpr int Help = 1050;
constexpr int HelpContents = 1051;
constexpr int HelpAbout = 1052;
constexpr int ViewPChannels = 1088;
constexpr int ViewMemoryChannels = 1090;
constexpr int ViewPmsChannels = 1091;
constexpr int ViewVfoAChannels = 1092;
constexpr int ViewVfoBChannels = 1093;
constexpr int ViewHomeChannels = 1094;
constexpr int EditBanks = 3501;
constexpr int EditUndo = 4100;
constexpr int EditRedo = 4101;
constexpr int FileImportCsv = 4300;
constexpr int FileExportCsv = 4301;
constexpr int RadioCompare = 4302;
constexpr int HelpBackups = 4303;
constexpr int FileRecent = 4400;
constexpr int FileRecentClear = 4401;
constexpr int FileExportPdf = 4404;
constexpr int FileRestoreBackup = 5190;
constexpr int HelpExchangeLogs = 5191;
constexpr int EditCut = 5000;
constexpr int EditCopy = 5001;
constexpr int EditPaste = 5002;
constexpr int EditDelete = 5003;
constexpr int EditSelectAll = 5004;
constexpr int EditChangeSelected = 5005;    // Change Selected Channels…
constexpr int EditSort = 5006;              // Sort Channels…
constexpr int EditMoveUp = 5007;
constexpr int EditMoveDown = 5008;
constexpr int EditInsertEmpty = 5009;
constexpr int EditDeleteClosingGap = 5010;
constexpr int EditFind = 5011;
constexpr int EditFindNext = 5012;
constexpr int EditFindPrevious = 5013;
constexpr int EditGoTo = 5014;
constexpr int ProgramCheck = 5100;          // Program › Check Data Set…
constexpr int FileImportChannels = 5150;    // File › Import Channels from File…
constexpr int ImportChannelsTitle = 5151;   // its dialogs' caption and its step in the history
constexpr int RadioCompareFile = 5198;      // Program › Compare with File…
constexpr int FileNewWindow = 5199;
} // namespace Menu

// Messages, questions and the words they are built from. New messages: 5200-5399.
namespace Message {
constexpr int FrequencySnapped = 2001;      // a typed frequency moved onto the channel grid
constexpr int PortCannotOpen = 2002;
constexpr int NoAnswerRetry = 2003;
constexpr int ReadDone = 2004;
constexpr int WriteDone = 2005;
constexpr int ReadFailed = 2006;
constexpr int WriteFailed = 2007;
constexpr int ReadCancelled = 4050;
constexpr int WriteCancelled = 4051;
constexpr int StopWriting = 4052;           // the question before a running write is stopped
constexpr int RadioSame = 4307;
constexpr int RadioDiffers = 4308;          // %1: the number of differences
constexpr int ExportLosses = 4309;          // %1: channels exported
constexpr int CannotRead = 4310;            // %1: the file
constexpr int CannotWrite = 4311;           // %1: the file
constexpr int BackupFolderIs = 4312;        // %1: the folder
constexpr int RecentFileGone = 4402;
constexpr int FileMissing = 4403;
constexpr int PdfWriteFailed = 4405;
constexpr int BlockAskedTooOften = 5250;    // %1: the block's number, counted from 1
constexpr int CheckCableRetry = 5251;       // follows what went wrong in the Retry question
constexpr int WriteStoppedEarly = 5252;     // follows the message of a write stopped after a block went out
constexpr int FileSame = 5394;              // %1: the other file's name
constexpr int CompareOnlyInRadio = 5395;    // a compare's line: a channel or bank member the radio alone has
constexpr int CompareOnlyInWorkingCopy = 5396;
constexpr int CompareOnlyInFile = 5397;     // %1: the other file's name
constexpr int FileDiffers = 5398;           // %1: the number of differences, %2: the other file's name
constexpr int ExchangeRunning = 5399;       // a second exchange, or closing the window of a running one
constexpr int NotWritten = 5270;            // a finding was chosen instead of writing
constexpr int CloneModeSteps = 5300;        // the line under the question before a read or write
constexpr int SilenceNoEcho = 5301;         // under a failure: not even the echo came back
constexpr int SilenceNotInCloneMode = 5302; // under a failure: the echo, but no answer
constexpr int SilenceLostPartWay = 5303;    // under a failure: answers that stopped part way
constexpr int ShowLog = 5304;               // the failure message's button that shows the exchange log
constexpr int OpenLastRead = 5305;          // after a failed write; %1: when the image was read
constexpr int BackupOpened = 5306;          // status bar; %1: the backup's file name
constexpr int LogSaved = 5307;              // %1: the file
constexpr int PortNoPermission = 5308;      // %1: the device, %2: its group, %3: the user
constexpr int PortHeldBy = 5309;            // %1: the device, %2: the program(s) holding it
constexpr int PortHeldByAnother = 5310;     // %1: the device; its holder cannot be told
constexpr int PortNotSerial = 5311;         // %1: the path
constexpr int ModemProberHolds = 5312;      // follows a port held while ModemManager runs
constexpr int BrailleDriverClaims = 5313;   // follows a port gone while brltty runs
constexpr int BackupSame = 5314;            // a backup that holds what the working copy holds
constexpr int BackupDiffers = 5315;         // %1: how many differences from the working copy
constexpr int BackupCannotOpen = 5316;      // %1: why (damaged, another model)
constexpr int PortUsedLast = 5317;          // marks the port used last in the port list
constexpr int RefusedInChannel = 7100;      // %1: the channel's number; where a refused value is
constexpr int RefusedInOptions = 7101;      // where a refused value is: the function settings
constexpr int RefusedInChannelTable = 7102; // where a refused value is: the channel list itself
constexpr int RefusedValue = 7103;          // under an encoder's message; %1: where, %2: the field, %3: the value
constexpr int PortNoGroupHelps = 7104;      // %1: the device, %2: its owner, %3: its group, %4: its mode, %5: who may use it
constexpr int PortUserOwner = 7105;         // who may use a device; %1: the owner
constexpr int PortUserGroup = 7106;         // who may use a device; %1: the group
constexpr int PortUserEveryone = 7107;      // who may use a device: everyone else
constexpr int PortUserRootOnly = 7108;      // who may use a device: nobody but root
constexpr int PortPseudoTerminalOwner = 7109;   // follows 7104 for a pseudo-terminal
constexpr int PortUdevRule = 7110;          // follows 7104 for a device; %1: the rule's line
} // namespace Message

// Names a screen reader gives controls that have no label of their own. The names, tooltips and
// descriptions below share one block for new texts: 5400-5599.
namespace AccessibleName {
constexpr int ChannelTable = 5400;          // the channel grid
constexpr int ViewChoice = 5401;            // the group of the six view buttons
constexpr int DtmfMemories = 5406;          // the DTMF memory table
constexpr int DtmfMemory = 5407;            // its edit box; %1: the memory's number
constexpr int Password = 5412;              // the password box
constexpr int FindBar = 5420;               // the find and go-to bar over the grid
} // namespace AccessibleName

// Tooltips of controls whose caption does not say what they do.
namespace ToolTip {
constexpr int AddToBank = 5408;             // the bank dialog's << button, also its name
constexpr int RemoveFromBank = 5409;        // the bank dialog's >> button, also its name
constexpr int KeyChannel = 5411;            // %1: the programmable key, P1 … P4
} // namespace ToolTip

// What a screen reader says of a control after its name.
namespace AccessibleDescription {
constexpr int StatusDate = 5403;            // the status bar's date panel
constexpr int StatusTime = 5404;            // the status bar's time panel
constexpr int ReadOnlyCell = 5405;          // a greyed grid cell
constexpr int DerivedCell = 5413;           // a grid cell showing a value worked out from others
constexpr int PagerSecondTone = 5410;       // %1: the pager row's label
} // namespace AccessibleDescription

// What a screen reader reads of a grid cell or list entry, and the short notices it is told when
// something happens (see ui/ScreenReaderNotice.h).
namespace ScreenReader {
constexpr int EmptyChannel = 5560;          // %1: the channel's label
constexpr int DerivedValue = 5561;          // follows a value worked out from others
constexpr int CellEditor = 5562;            // %1: the column, %2: the channel's label
constexpr int ViewShown = 5563;             // %1: the view's button caption
constexpr int BankMarked = 5564;            // %1: the bank
constexpr int BankUnmarked = 5565;          // %1: the bank
constexpr int DtmfMemory = 5566;            // %1: the memory's number, %2: its digits
constexpr int DtmfMemoryEmpty = 5567;       // %1: the memory's number
constexpr int RowsSelected = 5568;          // %1: how many
constexpr int ChannelsCopied = 5569;        // %1: how many
constexpr int ChannelsCut = 5570;           // %1: how many
constexpr int ChannelsDeleted = 5571;       // %1: how many
constexpr int ChannelFound = 5572;          // %1: the channel's label, %2: its name or frequency
} // namespace ScreenReader

// The channel grid: column headers, the row label header and the names of its edit steps.
// New texts: 5600-5699.
namespace Grid {
constexpr int ChannelHeader = 3006;         // also the report's channel column
constexpr int RxFrequencyHeader = 1101;
constexpr int OffsetHeader = 1102;
constexpr int OffsetModeHeader = 1103;
constexpr int ShiftHeader = 1104;
constexpr int DecodeCtcssHeader = 1105;
constexpr int EncodeCtcssHeader = 1106;
constexpr int DecodeDcsHeader = 1107;
constexpr int EncodeDcsHeader = 1108;
constexpr int PowerHeader = 1109;
constexpr int ScanHeader = 1110;
constexpr int BandwidthHeader = 1111;
constexpr int StepHeader = 1112;
constexpr int SquelchTypeHeader = 1113;
constexpr int BanksHeader = 1114;
constexpr int NameHeader = 1118;
constexpr int TxFrequencyHeader = 1120;
constexpr int ChangeStep = 4102;            // %1: the column's header
constexpr int NewChannelStep = 4103;
constexpr int DeleteChannelStep = 4104;
constexpr int CutChannelStep = 4105;
constexpr int PasteChannelStep = 4106;
constexpr int ChangeSelectedStep = 5600;
constexpr int SortStep = 5601;
constexpr int MoveUpStep = 5602;
constexpr int MoveDownStep = 5603;
constexpr int InsertEmptyStep = 5604;
constexpr int DeleteChannelsStep = 5605;
constexpr int PasteChannelsStep = 5606;
constexpr int CutChannelsStep = 5607;
} // namespace Grid

// Entries of the choice lists made of language texts. New entries: 5700-5799.
namespace Choice {
constexpr int PowerHigh = 1204;
constexpr int PowerLow = 1205;
constexpr int PowerMid = 1221;
constexpr int ScanSkip = 1218;
constexpr int ScanInclude = 1219;
constexpr int OffsetModeShift = 1755;
constexpr int OffsetModeSplit = 1756;
} // namespace Choice

// Dialog and window captions, labels and file filters. New texts: 5800-5899, then 6000-6199.
namespace Dialog {
constexpr int File = 2012;                  // the caption's word before the file name
constexpr int PortCaption = 1401;
constexpr int PortLabel = 1402;
constexpr int FunctionSettingsCaption = 1701;
constexpr int ImportCsvTitle = 4304;
constexpr int ExportCsvTitle = 4305;
constexpr int CompareTitle = 4306;
constexpr int CsvFilter = 4313;
constexpr int PdfFilter = 4406;
constexpr int FindingsCaption = 5850;       // the list of the check's findings
constexpr int FindingsCount = 5851;         // %1: errors, %2: warnings (also the status bar's button)
constexpr int FindingsBeforeWrite = 5852;   // above the list when a write found something
constexpr int WriteAnyway = 5853;
constexpr int FindingInNoView = 5854;       // %1: the channel's label
constexpr int FindingsNone = 5855;
constexpr int ChangeChannelsCaption = 5856;     // the dialog that changes the selected channels
constexpr int ChangeChannelsIntro = 5857;       // %1: how many channels are selected
constexpr int AddToBankLabel = 5858;
constexpr int RemoveFromBankLabel = 5859;
constexpr int ChangeChannelsNothingChecked = 5860;
constexpr int ChangeChannelsNeedsNumber = 5861; // %1: the field's column header
constexpr int ChangeChannelsNotAName = 5862;    // %1: the field's column header
constexpr int ChangeChannelsSameBank = 5863;    // %1: the bank's number
constexpr int ImportPreviewIntro = 5864;        // %1: how many channels, %2: the file's name
constexpr int ImportIntoFree = 5865;
constexpr int ImportByLocation = 5866;
constexpr int ImportSkipDuplicates = 5867;
constexpr int ImportBanksLabel = 5868;
constexpr int ImportBanksTarget = 5869;
constexpr int ImportBanksSource = 5870;
constexpr int ImportBanksNone = 5871;
constexpr int ImportBanksOne = 5872;            // %1: the bank's number
constexpr int ImportColumns = 5873;             // the preview's column headers, separated by "|"
constexpr int ImportPreviewSummary = 5874;      // %1 placed, %2 of them replacing a channel, %3 duplicates
constexpr int ImportReplaces = 5875;            // %1: the channel replaced
constexpr int ImportDuplicateOf = 5876;         // %1: the channel it equals
constexpr int ImportNoPlace = 5877;
constexpr int ExportBanksColumn = 5878;         // the check box of the Export CSV file dialog
constexpr int ImportChannelsFilter = 5879;      // the file dialog of Import Channels from File
constexpr int SortSelected = 5880;          // %1: how many channels are selected
constexpr int SortAll = 5881;
constexpr int SortBy = 5882;
constexpr int SortByFrequency = 5883;
constexpr int SortByName = 5884;
constexpr int SortByNumber = 5885;
constexpr int FindLabel = 5890;
constexpr int FindNextButton = 5891;
constexpr int FindPreviousButton = 5892;
constexpr int GoToLabel = 5893;
constexpr int FindClose = 5894;
constexpr int FindNothing = 5895;           // %1: the text looked for
constexpr int GoToNothing = 5896;           // %1: the text typed
constexpr int PasteTitle = 5897;            // the report of a paste from another program
constexpr int CompareFileTitle = 5898;
constexpr int EmptyChannel = 6000;          // a channel list's entry for a channel not in use
constexpr int ChannelsInUse = 6001;         // the status bar's count; %1: memory channels in use
constexpr int ChannelsSelected = 6002;      // follows it while several rows are selected; %1: how many
constexpr int RestoreCaption = 6010;        // File › Restore from Backup…
constexpr int RestoreIntro = 6011;
constexpr int RestoreOpen = 6012;           // its button that opens the chosen backup
constexpr int LogsCaption = 6013;           // Help › Exchange Logs…
constexpr int LogsIntro = 6014;
constexpr int LogsShow = 6015;
constexpr int LogsSave = 6016;
constexpr int TextFilter = 6017;
constexpr int LogCaption = 6018;            // the window that shows one log
constexpr int ColumnWhen = 6019;            // the lists of backups and logs
constexpr int ColumnKind = 6020;
constexpr int ColumnRadio = 6021;
constexpr int ColumnChannelsInUse = 6022;
constexpr int ColumnAgainstWorkingCopy = 6023;
constexpr int ColumnExchange = 6024;
constexpr int ColumnOutcome = 6025;
} // namespace Dialog

// The printed channel list. New texts: 5900-5999.
namespace Report {
constexpr int MemoryChannels = 4410;
constexpr int ScanLimits = 4411;
constexpr int Banks = 4412;
constexpr int FunctionSettings = 4413;
constexpr int PageOf = 4414;                // "Page %1 of %2"
constexpr int Pair = 4415;
constexpr int Lower = 4416;
constexpr int Upper = 4417;
constexpr int Bank = 4418;
constexpr int NoChannels = 4419;
} // namespace Report

} // namespace zw7j::TextId
