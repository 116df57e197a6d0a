<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>Announcements</name>
    <message numerus="yes">
        <source>%n move(s)</source>
        <translation>
            <numerusform>%n move</numerusform>
            <numerusform>%n moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BoardWords</name>
    <message numerus="yes">
        <source>%n move(s) to go</source>
        <translation>
            <numerusform>%n move to go</numerusform>
            <numerusform>%n moves to go</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>GamePrompts</name>
    <message numerus="yes">
        <source>%1 had %n other name(s) (a hard link). The game saves by replacing the file whole, so the other names keep the progress up to now and no more. A symbolic link would go on receiving it.</source>
        <translation>
            <numerusform>%1 had %n other name (a hard link). The game saves by replacing the file whole, so the other names keep the progress up to now and no more. A symbolic link would go on receiving it.</numerusform>
            <numerusform>%1 had %n other names (a hard link). The game saves by replacing the file whole, so the other names keep the progress up to now and no more. A symbolic link would go on receiving it.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n byte(s)</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ravel::DailyButton</name>
    <message numerus="yes">
        <source>Today&apos;s puzzle ✓
%n days in a row</source>
        <translation>
            <numerusform>Today&apos;s puzzle ✓
%n day in a row</numerusform>
            <numerusform>Today&apos;s puzzle ✓
%n days in a row</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Today&apos;s puzzle
%n moves</source>
        <translation>
            <numerusform>Today&apos;s puzzle
%n move</numerusform>
            <numerusform>Today&apos;s puzzle
%n moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Today&apos;s puzzle, %1: %n moves</source>
        <translation>
            <numerusform>Today&apos;s puzzle, %1: %n move</numerusform>
            <numerusform>Today&apos;s puzzle, %1: %n moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, solved in %n moves</source>
        <translation>
            <numerusform>, solved in %n move</numerusform>
            <numerusform>, solved in %n moves</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n days in a row</source>
        <translation>
            <numerusform>, %n day in a row</numerusform>
            <numerusform>, %n days in a row</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ravel::EditorBoardWidget</name>
    <message numerus="yes">
        <source>%n-cell block, lying</source>
        <translation>
            <numerusform>%n-cell block, lying</numerusform>
            <numerusform>%n-cell block, lying</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n-cell block, standing</source>
        <translation>
            <numerusform>%n-cell block, standing</numerusform>
            <numerusform>%n-cell block, standing</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ravel::Form1</name>
    <message numerus="yes">
        <source>A copy of %1 (%2) is now in %3. To play with it, put %n file(s) into %4.</source>
        <translation>
            <numerusform>A copy of %1 (%2) is now in %3. To play with it, put that file into %4.</numerusform>
            <numerusform>A copy of %1 (%2) is now in %3. To play with it, put those files into %4.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ravel::MyPuzzlesPanel</name>
    <message numerus="yes">
        <source>%n move(s)</source>
        <translation>
            <numerusform>%n move</numerusform>
            <numerusform>%n moves</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ravel::PuzzleEditorWindow</name>
    <message numerus="yes">
        <source>%n-cell block, lying</source>
        <translation>
            <numerusform>%n-cell block, lying</numerusform>
            <numerusform>%n-cell block, lying</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n-cell block, standing</source>
        <translation>
            <numerusform>%n-cell block, standing</numerusform>
            <numerusform>%n-cell block, standing</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Solvable in %n move(s)</source>
        <translation>
            <numerusform>Solvable in %n move</numerusform>
            <numerusform>Solvable in %n moves</numerusform>
        </translation>
    </message>
</context>
</TS>
