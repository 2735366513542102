<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>PitchView</name>
    <message numerus="yes">
        <source>%1, %n cent(s) sharp</source>
        <translation>
            <numerusform>%1, %n cent sharp</numerusform>
            <numerusform>%1, %n cents sharp</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n cent(s) flat</source>
        <translation>
            <numerusform>%1, %n cent flat</numerusform>
            <numerusform>%1, %n cents flat</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportText</name>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SystemMidiService</name>
    <message numerus="yes">
        <source>%n underrun(s)</source>
        <translation>
            <numerusform>%n underrun</numerusform>
            <numerusform>%n underruns</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n late note(s)</source>
        <translation>
            <numerusform>%n late note</numerusform>
            <numerusform>%n late notes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>optionsform</name>
    <message numerus="yes">
        <source>%n event(s) dropped</source>
        <translation>
            <numerusform>%n event dropped</numerusform>
            <numerusform>%n events dropped</numerusform>
        </translation>
    </message>
</context>
</TS>
