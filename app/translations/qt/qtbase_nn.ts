<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Qt's texts that the program shows and Debian's qtbase_nn.qm lacks (the file
     dialog's type column): the build adds them to Debian's catalogue. -->
<TS version="2.1" language="nn">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Stasjon</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
</context>
</TS>
