<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Qt's texts that the program shows and Debian's qtbase_pt_BR.qm lacks (the file
     dialog's type column): the build adds them to Debian's catalogue. -->
<TS version="2.1" language="pt_BR">
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Drive</source>
        <translation>Unidade</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
</context>
</TS>
