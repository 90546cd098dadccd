<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A catalogue as a translator leaves it half done: one finished entry, one
     unfinished with a draft, one unfinished and empty, one finished but empty,
     and a text it does not have at all ("Cancel"). -->
<TS version="2.1" language="eo">
<context>
    <name>LanguageDialog</name>
    <message>
        <source>Language</source>
        <translation>Lingvo</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="unfinished">Rekomenci</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose your preferred language:</source>
        <translation></translation>
    </message>
</context>
</TS>
