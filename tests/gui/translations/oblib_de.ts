<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context><name>LanguageDialog</name><message><source>Language</source><translation>Sprache</translation></message></context>
<context><name>LanguageDialog</name><message><source>Cancel</source><translation>Abbrechen</translation></message></context>
</TS>
