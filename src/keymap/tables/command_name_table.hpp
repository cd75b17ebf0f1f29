/*
 * Holds the id and name of each editor command as a constant array, then checks it while
 * compiling. The name lookup builds an index over these rows by id, so they need not be sorted:
 * 3750 stands before 3610 and is still found. Row order does matter to callers that use slots,
 * since a slot is the row number plus one, and moving a row changes it. The index has one entry
 * for each id from the smallest to the largest, here 100 to 6200, or 6101 entries and a spare, so
 * an id far outside that range makes it much larger.
 */
#pragma once

#include <array>

#include "keymap/tables/table_checks.hpp"
#include "keymap/tables/table_rows.hpp"

namespace bindlist {

// Every named editor command. The rows run mostly in name order; the caret
// moves stand as two runs (plain, then selecting, each ended by
// CaretUpSelect, which ids 550 and 950 share), and a few rows stand where the
// editor's own list puts them. Ids 0 and below, and the ids between these,
// have no name. The comments give the row number, counted from 0, of the row
// below them.
inline constexpr auto command_name_table = std::to_array<CommandNameRow>({
    // 0
    {100, "CMatchBrace"},
    {150, "CaretCentre"},
    {200, "CaretDown"},
    {250, "CaretEnd"},
    {300, "CaretHome"},
    {350, "CaretLeft"},
    {400, "CaretLeftWord"},
    {450, "CaretRight"},
    {500, "CaretRightWord"},
    {550, "CaretUpSelect"},
    {600, "CaretDownSelect"},
    {650, "CaretEndSelect"},
    {700, "CaretHomeSelect"},
    {750, "CaretLeftSelect"},
    {800, "CaretLeftWordSelect"},
    {850, "CaretRightSelect"},
    // 16
    {900, "CaretRightWordSelect"},
    {950, "CaretUpSelect"},
    {1050, "ChangeCurrentSettings"},
    {1100, "ChangeDefaultSettings"},
    {1150, "CancelSelection"},
    {1250, "ConfigureTools"},
    {1300, "Copy"},
    {1350, "Cut"},
    {1450, "DeleteCharBackwards"},
    {1500, "DeleteCharForwards"},
    {1550, "DeleteLine"},
    {1600, "DeleteToEndOfLine"},
    {1700, "EditKeyMappings"},
    {1750, "Exit"},
    {1800, "FileClose"},
    {1850, "FileCloseAll"},
    // 32
    {1900, "FileInsert"},
    {1950, "FileNew"},
    {2000, "FileOpen"},
    {2050, "FilePrint"},
    {2100, "FileSave"},
    {2150, "FileSaveAs"},
    {2200, "FileView"},
    {2250, "FileWrite"},
    {2300, "FindTemplateMarker"},
    {2350, "GotoEndOfFile"},
    {2400, "GotoEndOfFileSelect"},
    {2450, "GotoLine"},
    {2500, "GotoStartOfFile"},
    {2550, "GotoStartOfFileSelect"},
    {2600, "Help"},
    {2650, "HelpAbout"},
    // 48
    {2700, "HelpOnHelp"},
    {2850, "HelpOnSDK"},
    {3000, "InsertTemplateMarker"},
    {3050, "LaunchApplication"},
    {3100, "LaunchTool"},
    {3150, "LowerCase"},
    {3200, "MarkFileUnchanged"},
    {3300, "NewLine"},
    {3400, "Paste"},
    {3450, "PageUp"},
    {3500, "PageDown"},
    {3600, "PrintSetup"},
    {3750, "RepeatReplace"},
    {3800, "RepeatSearch"},
    {3610, "RecorderPlay"},
    {3620, "RecorderStart"},
    // 64
    {3630, "RecorderStop"},
    {3650, "Replace"},
    {3900, "RunControlPanel"},
    {3950, "RunDOSCommand"},
    {4000, "RunDOSPrompt"},
    {4050, "RunFileManager"},
    {4150, "Search"},
    {4200, "SelectWord"},
    {4250, "SplitLine"},
    {4400, "TemplateFileAttach"},
    {4450, "TemplateFileCreate"},
    {4500, "TemplateFileDetach"},
    {4550, "TemplateFileSave"},
    {4600, "TemplateDelete"},
    {4650, "TemplateEdit"},
    {4700, "TemplateInsert"},
    // 80
    {4850, "TemplateNew"},
    {4900, "TemplateStore"},
    {4950, "TemplateStoreAs"},
    {5050, "ToggleInsertMode"},
    {5100, "ToggleLineNumbers"},
    {5150, "ToggleStatusBar"},
    {5250, "ToolBarBottom"},
    {5300, "ToolBarFloat"},
    {5200, "ToolBarHide"},
    {5350, "ToolBarLeft"},
    {5400, "ToolBarRight"},
    {5450, "ToolBarShow"},
    {5500, "ToolBarTop"},
    {5550, "TransposeCharacters"},
    {5600, "UpperCase"},
    {5650, "Undo"},
    // 96
    {5700, "WindowArrangeIcons"},
    {5750, "WindowCascade"},
    {5800, "WindowClose"},
    {5850, "WindowDuplicate"},
    {5900, "WindowIconize"},
    {5950, "WindowIconizeAll"},
    {6000, "WindowNext"},
    {6050, "WindowMaximize"},
    {6100, "WindowRestore"},
    {6150, "WindowTile"},
    {6200, "WindowWiden"},
});

// The array takes its size from the list, so a row dropped or added by accident would otherwise
// compile unnoticed. The last numbered group starts at row 96 and has 11 rows, which gives 107.
static_assert(command_name_table.size() == 107);
// The test sorts a copy of the ids, so the table keeps its order. If a second row carried 550, the
// index would keep slot 10, the earlier row, and the later name could never be printed. Names are
// not tested, because CaretUpSelect stands twice on purpose.
static_assert(table_checks::all_distinct(command_name_table, &CommandNameRow::id),
              "an id carried by two rows would hide the later row");
// An empty name fails as well as one above 32 characters; the longest names here have 21.
static_assert(table_checks::names_fit(command_name_table, command_name_max_length));

}  // namespace bindlist
