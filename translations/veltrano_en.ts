<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AtlasQuiz</name>
    <message numerus="yes">
        <source>It borders %1.</source>
        <translation>
            <numerusform>It borders %1.</numerusform>
            <numerusform>It borders %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CapitalList</name>
    <message numerus="yes">
        <source>An empty line ends the list, so the %1 rows after it were not read.</source>
        <translation>
            <numerusform>An empty line ends the list, so the %1 row after it was not read.</numerusform>
            <numerusform>An empty line ends the list, so the %1 rows after it were not read.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LastTest</name>
    <message numerus="yes">
        <source>%Ln mistakes.</source>
        <translation>
            <numerusform>%Ln mistake.</numerusform>
            <numerusform>%Ln mistakes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %L4 points, %L2 of %L3 right.</source>
        <translation>
            <numerusform>%1: %L4 point, %L2 of %L3 right.</numerusform>
            <numerusform>%1: %L4 points, %L2 of %L3 right.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, ended early: %L4 points, %L2 of %L3 right.</source>
        <translation>
            <numerusform>%1, ended early: %L4 point, %L2 of %L3 right.</numerusform>
            <numerusform>%1, ended early: %L4 points, %L2 of %L3 right.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message numerus="yes">
        <source>%Ln scored States tests from %1 to %2.</source>
        <translation>
            <numerusform>%Ln scored States test, on %1.</numerusform>
            <numerusform>%Ln scored States tests from %1 to %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln scored Countries tests from %1 to %2.</source>
        <translation>
            <numerusform>%Ln scored Countries test, on %1.</numerusform>
            <numerusform>%Ln scored Countries tests from %1 to %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Best of the last %Ln: %L1.</source>
        <translation>
            <numerusform>Best of the last %Ln: %L1.</numerusform>
            <numerusform>Best of the last %Ln: %L1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Average of the last %Ln: %1.</source>
        <translation>
            <numerusform>Average of the last %Ln: %1.</numerusform>
            <numerusform>Average of the last %Ln: %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln practice tests not counted.</source>
        <translation>
            <numerusform>%Ln practice test not counted.</numerusform>
            <numerusform>%Ln practice tests not counted.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln lines of the history file could not be read and are left out.</source>
        <translation>
            <numerusform>%Ln line of the history file could not be read and is left out.</numerusform>
            <numerusform>%Ln lines of the history file could not be read and are left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Points of the last %L1 of %Ln scored tests, oldest first: %2. %3</source>
        <translation>
            <numerusform>Points of the last %L1 of %Ln scored test, oldest first: %2. %3</numerusform>
            <numerusform>Points of the last %L1 of %Ln scored tests, oldest first: %2. %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>To practise (%L1 of %Ln due):</source>
        <translation>
            <numerusform>To practise (%L1 of %Ln due):</numerusform>
            <numerusform>To practise (%L1 of %Ln due):</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Window1</name>
    <message numerus="yes">
        <source>The States list has %Ln rows.</source>
        <translation>
            <numerusform>The States list has %Ln row.</numerusform>
            <numerusform>The States list has %Ln rows.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Countries list has %Ln rows.</source>
        <translation>
            <numerusform>The Countries list has %Ln row.</numerusform>
            <numerusform>The Countries list has %Ln rows.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Test over. %L1 points, %L2 of %L3 right.</source>
        <translation>
            <numerusform>Test over. %L1 point, %L2 of %L3 right.</numerusform>
            <numerusform>Test over. %L1 points, %L2 of %L3 right.</numerusform>
        </translation>
    </message>
</context>
</TS>
