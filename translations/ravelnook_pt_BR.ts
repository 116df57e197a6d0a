<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Announcements</name>
    <message>
        <source>%1%2 moved %3, to %4. Moves %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redone: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undone: %1 back %2, to %3. Moves %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picked up %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put down %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Going on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint: %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle solved in %1 and %2%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n move(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>, with a hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New record: fewest moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New record: best time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message>
        <source>column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>two</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>three</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>four</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>five</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explorer block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>row %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the Explorer block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the block at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GamePrompts</name>
    <message numerus="yes">
        <source>%1 had %n other name(s) (a hard link). The game saves by replacing the file whole, so the other names keep the progress up to now and no more. A symbolic link would go on receiving it.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to exit this puzzle?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to exit your current quest?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to start this puzzle over?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A puzzle solved with a hint sets no record. Show a hint?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to Quit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to Delete %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You left a puzzle unfinished. Continue it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doh!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select A quest to see it&apos;s map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bonk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You Haven&apos;t Made a move yet...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must complete all the steps of the quest first!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explorer names may not contain a comma :(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explorer names may not contain a tab or a line break :(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explorer names may not contain invisible characters :(</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must enter something for a name...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That name exists already. To clear an Explorer, delete the name and create it again </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hmmm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must select an explorer to delete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Okely Dokely</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your progress could not be saved to %1: %2.
The game keeps it and tries again: at the next save, every little while, and when you quit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ravelnook could not read your Explorers from %1: %2.

The file is left exactly as it is, and nothing is saved to it until the game is started again. Progress made now is not kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your progress could not be saved to %1: %2.
Delete Explorers you no longer play to make room; until then the game keeps it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Explorers file %1 is nearly %2, the most the game can read. Delete Explorers you no longer play, or progress will soon not be saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was emptied by another program while the game held %2 Explorers. They were all written back, so none is lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your unfinished puzzle could not be restored, so it was set aside.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GameStart</name>
    <message>
        <source>Your Explorers are in %1, but that folder cannot be written, so nothing you do there can be saved.

Copy them to %2 and play there, or play here without saving?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy and play there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play without saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your Explorers could not be copied: %1.

You play without saving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While %1 could not be written, your Explorers were played in %2.

Bring that progress back here?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bring it back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave it there</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The progress could not be brought back: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Ravelnook is already running on %1, but its window did not answer. Close it before starting another.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ravel::BoardView</name>
    <message>
        <source>Solved with a hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or press Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board, paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit, at the top of column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit, at the right end of row %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level complete, solved with a hint: continue to the map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level complete: continue to the map</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ravel::DailyButton</name>
    <message numerus="yes">
        <source>Today&apos;s puzzle ✓
%n days in a row</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Today&apos;s puzzle ✓</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Today&apos;s puzzle
%n moves</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No daily puzzle solved in %1 yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solved in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Today&apos;s puzzle, %1: %n moves</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, solved in %n moves</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n days in a row</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ravel::EditorBoardWidget</name>
    <message>
        <source>Explorer, lying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explorer, standing</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n-cell block, lying</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n-cell block, standing</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Row %1, column %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holding %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle board, blocks: %1. %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle board</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ravel::Form1</name>
    <message>
        <source>Menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Main</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New/Change Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a Puzzle…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large (1.5×)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Huge (2×)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Ravelnook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How To Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Instructions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> — too large for this screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title: choose your Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your quest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ravelnook could not save:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If the game restarts now without them, they are lost. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you quit now, they are lost. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make room and try again, or save a copy in another folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a copy...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart without saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit without saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save a copy of your progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your Explorers and settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your Explorers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>your settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>A copy of %1 (%2) is now in %3. To play with it, put %n file(s) into %4.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The copy could not be saved: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ravel::FormAbout</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.32 | 12/05/03</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made by the Ravelnook team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit us at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ravel::FormTellAFriend</name>
    <message>
        <source>Please check the address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program could open the link.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ravelnook - Tell A Friend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Like Ravelnook? We would love for you to spread the word. You can easily let your friends know about Ravelnook by entering their email below. They will automatically be sent a short note with a link to where they can get Ravelnook.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t worry - email addresses aren&apos;t saved and will only be used for this one time notice. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter the Email Address of your Friend:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Your Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: You need to be connected to the Internet to send.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ravel::HelpView</name>
    <message>
        <source>Dont show help at startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don&apos;t show help at start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>go from control to control; on a puzzle, from block to block, then to the buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space or Enter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>press the control in focus; on a puzzle, pick up the chosen block and put it down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>choose a quest or a step of the map; slide the block you picked up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>put a picked-up block back; leave a puzzle for the map, the map for the quests; close a window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pause, and play on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a hint (a puzzle solved with a hint sets no record)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start the puzzle over</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Z, Ctrl+Y</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>undo and redo a move. Undo lowers the move count: the count is the length of the path from the start to the board as it stands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where the game says “Click”, Enter does the same.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ravel::MapView</name>
    <message>
        <source>Puzzle %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Moves: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>easy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>moderate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quest map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal, quest complete: see the reward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Goal, reached when every puzzle is solved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle %1, %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>solved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not solved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle %1, solved</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ravel::MovesChart</name>
    <message>
        <source>Chart of your fewest moves beside the minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puzzle of this quest solved yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not counted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle %1: your fewest %2, minimum %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your fewest moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ravel::PlaqueView</name>
    <message>
        <source>Bring your Explorer to the cross</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ravel::PuzzleEditorWindow</name>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explorer, lying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explorer, standing</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n-cell block, lying</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n-cell block, standing</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Explorer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle editor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn the block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Board picture:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Verdict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy the share code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code to open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste a share code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the code on the board</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place your Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Place the exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exit must face the Explorer&apos;s line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solving…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many positions to prove a solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blocks cannot overlap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The block does not fit on the board there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A puzzle has one Explorer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exit goes above the top row or right of a row.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no block there.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no code to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That text is far too long to be a puzzle code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That code holds characters that are not text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character %1 cannot be part of a puzzle code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No puzzle has a code of that length: a character is missing or one too many.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That code was mistyped: its check character does not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That code names a board picture that does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block %1 of that code is not a block of the game.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block %1 of that code reaches past the edge of the board.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Block %1 of that code overlaps another block.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That puzzle has no Explorer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That puzzle has more than one Explorer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That puzzle&apos;s Explorer lies in the top row, which has no exit to its side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That is not a puzzle code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Solvable in %n move(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ravel::QuestListView</name>
    <message>
        <source>More Quests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty quest slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quest %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quest %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ravel::RewardView</name>
    <message>
        <source>Board, paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Board</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ravel::ScoreView</name>
    <message>
        <source>Puzzle 0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum Moves: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Explorer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves %1, best %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time %1, best %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Quest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quest %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quest %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle plate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New record: best time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New record: fewest moves</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Quest</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ravel::StatisticsWindow</name>
    <message>
        <source>Quest %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quest %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics pages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your figures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Figure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzles solved per quest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At the minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Overview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quest:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quest shown in the chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solved puzzles of the quest and their records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your fewest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Chart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 h %2 min %3 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your earlier time, moves and hints could not be read, so they were set aside and counting started again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzles solved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solved at the minimum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moves made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hints used</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ravel::TitleView</name>
    <message>
        <source>Select From Your list of Explorers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Explorer name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip: Quick start. Just press Play: no Explorer needed. Make one later to keep your own footprints.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tell a friend! Enjoying the expedition? Invite a friend along.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip: Need a break? Right-click the board to pause the game. Click again to go on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip: Hidden hint. Hold the pointer over the best-moves score to see the minimum moves.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
