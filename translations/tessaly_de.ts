<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AddButton</name>
    <message>
        <source>Add a group</source>
        <translation>Eine Gruppe hinzufügen</translation>
    </message>
</context>
<context>
    <name>AddSheet</name>
    <message>
        <source>RENAME GROUP</source>
        <translation>GRUPPE UMBENENNEN</translation>
    </message>
    <message>
        <source>ADD STRING</source>
        <translation>ZEICHENKETTE HINZUFÜGEN</translation>
    </message>
    <message>
        <source>ADD GROUP</source>
        <translation>GRUPPE HINZUFÜGEN</translation>
    </message>
    <message>
        <source>Group key:</source>
        <translation>Gruppenschlüssel:</translation>
    </message>
    <message>
        <source>Group key</source>
        <translation>Gruppenschlüssel</translation>
    </message>
    <message>
        <source>String key:</source>
        <translation>Schlüssel der Zeichenkette:</translation>
    </message>
    <message>
        <source>String key</source>
        <translation>Schlüssel der Zeichenkette</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>close</source>
        <translation>schließen</translation>
    </message>
</context>
<context>
    <name>BottomBar</name>
    <message>
        <source>made with care by the tessaly developers</source>
        <translation>mit Sorgfalt gemacht von den Entwicklern von tessaly</translation>
    </message>
    <message>
        <source>the parvel editor</source>
        <translation>der parvel-Editor</translation>
    </message>
    <message>
        <source>Download tessaly</source>
        <translation>tessaly herunterladen</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>lacks %1</source>
        <translation>es fehlt %1</translation>
    </message>
    <message>
        <source>has %1 that the source does not</source>
        <translation>hat %1, das die Quelle nicht hat</translation>
    </message>
    <message>
        <source>lacks the plural form %1</source>
        <translation>es fehlt die Pluralform %1</translation>
    </message>
    <message>
        <source>lacks the plural forms %1</source>
        <translation>es fehlen die Pluralformen %1</translation>
    </message>
    <message>
        <source>has the plural form %1 that %2 does not use</source>
        <translation>hat die Pluralform %1, die %2 nicht verwendet</translation>
    </message>
    <message>
        <source>has the plural forms %1 that %2 does not use</source>
        <translation>hat die Pluralformen %1, die %2 nicht verwendet</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>%1: the source&apos;s language cannot be told from its name or folder</source>
        <translation>%1: Die Sprache der Quelle ist weder aus ihrem Namen noch aus ihrem Ordner zu erkennen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no language tag</source>
        <translation>„%1“ ist kein Sprachkennzeichen</translation>
    </message>
    <message>
        <source>%1 is the source&apos;s own language</source>
        <translation>%1 ist die Sprache der Quelle selbst</translation>
    </message>
    <message>
        <source>%1 and %2 are both for %3</source>
        <translation>%1 und %2 sind beide für %3</translation>
    </message>
    <message>
        <source>Could not write to standard output: %1</source>
        <translation>Konnte nicht in die Standardausgabe schreiben: %1</translation>
    </message>
    <message>
        <source>%1 texts for %2, %3 of them untranslated</source>
        <translation>%1 Texte für %2, davon %3 unübersetzt</translation>
    </message>
    <message>
        <source>%1 texts for %2, %3 of them untranslated: no file of the set is for it</source>
        <translation>%1 Texte für %2, davon %3 unübersetzt: keine Datei des Dateisatzes ist für diese Sprache</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Konnte %1 nicht lesen: %2</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>Nicht importiert: %1</translation>
    </message>
    <message>
        <source>unit &quot;%1&quot;</source>
        <translation>Einheit „%1“</translation>
    </message>
    <message>
        <source>%1 into %2: %3 texts set, %4 left out, %5 without a translation, %6 as they were</source>
        <translation>%1 in %2: %3 Texte gesetzt, %4 ausgelassen, %5 ohne Übersetzung, %6 unverändert</translation>
    </message>
    <message>
        <source>No file has changed: there is nothing to write</source>
        <translation>Keine Datei hat sich geändert: Es gibt nichts zu schreiben</translation>
    </message>
    <message>
        <source>No file has changed: nothing was written</source>
        <translation>Keine Datei hat sich geändert: Es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>Usage: tessaly-cli check [--align] [--source TAG] [--missing] [--placeholders] [--plurals] [--format=json]
                         FILE...|DIR
       tessaly-cli resave [--align] [--source TAG] [--in-place [--dry-run]] FILE...|DIR
       tessaly-cli export --target TAG [--missing-only] [--format=xliff|csv] FILE...
       tessaly-cli import [--accept-changed-sources] RETURNED.xlf|RETURNED.csv FILE...

check           loads the files as the editor opens them; exit 0 when the set
                would open, 1 when it would be refused. A FILE may be a pipe,
                as &lt;(...). A DIR is a locale folder: its translation files
                are found by their names (en.json, en/common.json,
                common.en.json, app_en.arb, _locales/en/messages.json) and
                every namespace is checked, matched by key.
resave          the same, then writes every document to FILE.1.json as the
                editor&apos;s save does, all files or none, never over a FILE.1.json
                that changed on disk meanwhile; exit 1 when the set is refused
                or a file cannot be written.
--align         matches the files&apos; groups by key, as the editor&apos;s &quot;Open
                anyway&quot; does: a file may lack groups that others hold.
--source TAG    check, resave: measures the others against the file in this
                language (de, pt-BR); by default a folder&apos;s English file, else
                the first.
--in-place      resave: writes each document that changed back into its own
                file instead, keeping the file&apos;s layout, as the editor&apos;s &quot;save
                into the sources&quot; does; with none changed, writes nothing and
                says so. A file that changed on disk since it was read is not
                written over.
--dry-run       resave --in-place: prints what the save would change, file by
                file, and writes nothing.
--missing       check: prints every string of the source (the first file)
                that a later file lacks or holds empty, as FILE:LINE:COLUMN:
                lines; exit 1 when there is one.
--placeholders  check: the same for texts whose placeholders differ from the
                source&apos;s ({name}, {{name}}, %s, %1$s, %1, $name, ICU arguments).
--plurals       check: the same for plural forms that a file&apos;s language needs
                and it lacks, or that it has and its language does not use:
                i18next&apos;s key_one ... key_other, and ICU plural messages. The
                language comes from the file&apos;s name or folder; a file whose
                language cannot be told is named on standard error and skipped.
--format=json   prints those problems as one JSON array instead.
The checks print one summary line per file to standard error.
export          writes the texts of the first file (the source) for a
                translator of language TAG to standard output, each with the
                translation of the file for TAG where it has one, as XLIFF 2.0
                or as CSV (key, source, target, context); a plural goes out as
                the forms TAG&apos;s language needs. The groups are matched by key.
--missing-only  export: only the texts that the file for TAG lacks.
import          merges the translations of RETURNED into the file of its
                target language and writes that file&apos;s FILE.1.json as resave
                does; nothing is written when RETURNED is refused.
                Each unit that is left out (a key the set does not have, a
                source text changed since the export) or merged with other
                placeholders than its source&apos;s is printed as RETURNED:LINE:COL:
                lines; exit 1 when one is left out or RETURNED is refused.
--accept-changed-sources  import: merges units whose source text changed.
Exit 2 on a usage error.
</source>
        <translation>Aufruf: tessaly-cli check [--align] [--source TAG] [--missing] [--placeholders] [--plurals] [--format=json]
                          DATEI...|ORDNER
        tessaly-cli resave [--align] [--source TAG] [--in-place [--dry-run]] DATEI...|ORDNER
        tessaly-cli export --target TAG [--missing-only] [--format=xliff|csv] DATEI...
        tessaly-cli import [--accept-changed-sources] ZURÜCK.xlf|ZURÜCK.csv DATEI...

check           lädt die Dateien, wie der Editor sie öffnet; Exit-Status 0, wenn
                der Dateisatz sich öffnen ließe, 1, wenn er abgelehnt würde. Eine
                DATEI darf eine Pipe sein, wie &lt;(...). Ein ORDNER ist ein
                Sprachordner: Seine Übersetzungsdateien werden an ihren Namen
                erkannt (en.json, en/common.json, common.en.json, app_en.arb,
                _locales/en/messages.json), und jeder Namensraum wird geprüft,
                nach Schlüsseln zugeordnet.
resave          ebenso, schreibt dann jedes Dokument nach DATEI.1.json, wie das
                Speichern des Editors: alle Dateien oder keine, nie über eine
                DATEI.1.json, die sich inzwischen auf der Festplatte geändert
                hat; Exit-Status 1, wenn der Dateisatz abgelehnt wird oder eine
                Datei nicht geschrieben werden kann.
--align         ordnet die Gruppen der Dateien nach Schlüsseln zu, wie &quot;Trotzdem
                öffnen&quot; im Editor: Einer Datei dürfen Gruppen fehlen, die andere
                haben.
--source TAG    check, resave: misst die anderen an der Datei in dieser Sprache
                (de, pt-BR); sonst an der englischen Datei eines Ordners, sonst
                an der ersten.
--in-place      resave: schreibt stattdessen jedes geänderte Dokument in seine
                eigene Datei zurück und behält deren Layout, wie &quot;in die
                Quelldateien speichern&quot; im Editor; ist keines geändert, schreibt
                es nichts und sagt das. Eine Datei, die sich auf der Festplatte
                geändert hat, seit sie gelesen wurde, wird nicht überschrieben.
--dry-run       resave --in-place: zeigt Datei für Datei, was das Speichern
                ändern würde, und schreibt nichts.
--missing       check: gibt jede Zeichenkette der Quelle (der ersten Datei) aus,
                die einer späteren Datei fehlt oder dort leer ist, als Zeilen
                DATEI:ZEILE:SPALTE:; Exit-Status 1, wenn es eine gibt.
--placeholders  check: ebenso für Texte, deren Platzhalter von denen der Quelle
                abweichen ({name}, {{name}}, %s, %1$s, %1, $name, ICU-Argumente).
--plurals       check: ebenso für Pluralformen, die die Sprache einer Datei
                braucht und ihr fehlen, oder die sie hat und ihre Sprache nicht
                verwendet: key_one ... key_other von i18next und ICU-Plural-
                Nachrichten. Die Sprache ergibt sich aus dem Namen oder Ordner
                der Datei; eine Datei, deren Sprache nicht zu erkennen ist, wird
                in der Standardfehlerausgabe genannt und übersprungen.
--format=json   gibt diese Probleme stattdessen als ein JSON-Array aus.
Die Prüfungen schreiben je Datei eine Zusammenfassung in die Standardfehlerausgabe.
export          schreibt die Texte der ersten Datei (der Quelle) für einen
                Übersetzer der Sprache TAG in die Standardausgabe, jeden mit der
                Übersetzung der Datei für TAG, wo sie eine hat, als XLIFF 2.0
                oder als CSV (Schlüssel, Quelle, Ziel, Kontext); ein Plural geht
                in den Formen hinaus, die die Sprache TAG braucht. Die Gruppen
                werden nach Schlüsseln zugeordnet.
--missing-only  export: nur die Texte, die der Datei für TAG fehlen.
import          übernimmt die Übersetzungen aus ZURÜCK in die Datei seiner
                Zielsprache und schreibt deren DATEI.1.json wie resave; nichts
                wird geschrieben, wenn ZURÜCK abgelehnt wird.
                Jede Einheit, die ausgelassen (ein Schlüssel, den der Dateisatz
                nicht hat, ein seit dem Export geänderter Quelltext) oder mit
                anderen Platzhaltern als denen ihrer Quelle übernommen wird, wird
                als Zeilen ZURÜCK:ZEILE:SPALTE: ausgegeben; Exit-Status 1, wenn
                eine ausgelassen oder ZURÜCK abgelehnt wird.
--accept-changed-sources  import: übernimmt Einheiten, deren Quelltext sich geändert hat.
Exit-Status 2 bei einem Aufruffehler.
</translation>
    </message>
    <message>
        <source>%1: its language cannot be told from its name or folder; its plural forms are not checked</source>
        <translation>%1: Ihre Sprache ist weder aus ihrem Namen noch aus ihrem Ordner zu erkennen; ihre Pluralformen werden nicht geprüft</translation>
    </message>
    <message>
        <source>%1: the source, 1 string</source>
        <translation>%1: die Quelle, 1 Zeichenkette</translation>
    </message>
    <message>
        <source>%1: the source, %2 strings</source>
        <translation>%1: die Quelle, %2 Zeichenketten</translation>
    </message>
    <message>
        <source>1 placeholder problem</source>
        <translation>1 Platzhalterproblem</translation>
    </message>
    <message>
        <source>%1 placeholder problems</source>
        <translation>%1 Platzhalterprobleme</translation>
    </message>
    <message>
        <source>%1: %2 of %3 (%4%), %5</source>
        <translation>%1: %2 von %3 (%4 %), %5</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
</context>
<context>
    <name>ClosePrompt</name>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>The files have changes that are not saved yet.</source>
        <translation>Die Dateien haben Änderungen, die noch nicht gespeichert sind.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CollapsedStrip</name>
    <message>
        <source>tap to expand %1</source>
        <translation>tippen, um %1 aufzuklappen</translation>
    </message>
    <message>
        <source>tap to expand ...</source>
        <translation>zum Aufklappen tippen ...</translation>
    </message>
</context>
<context>
    <name>ConflictRow</name>
    <message>
        <source>In the editor</source>
        <translation>Im Editor</translation>
    </message>
    <message>
        <source>On disk</source>
        <translation>Auf der Festplatte</translation>
    </message>
</context>
<context>
    <name>ConflictSheet</name>
    <message>
        <source>CHANGED ON BOTH SIDES</source>
        <translation>AUF BEIDEN SEITEN GEÄNDERT</translation>
    </message>
    <message>
        <source>These strings were changed on disk and in the editor since the files were read. Pick for each the text that stays; every other edit of yours is kept.</source>
        <translation>Diese Zeichenketten wurden auf der Festplatte und im Editor geändert, seit die Dateien gelesen wurden. Wählen Sie für jede den Text, der bleibt; alle anderen Ihrer Änderungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>Keep all mine</source>
        <translation>Alle meine behalten</translation>
    </message>
    <message>
        <source>Take all from disk</source>
        <translation>Alle von der Festplatte übernehmen</translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DarkModeToggle</name>
    <message>
        <source>darkmode</source>
        <translation>Dunkelmodus</translation>
    </message>
</context>
<context>
    <name>DesktopFilePicker</name>
    <message>
        <source>json-files (*.json *.arb)</source>
        <translation>JSON-Dateien (*.json *.arb)</translation>
    </message>
    <message>
        <source>abrir todos</source>
        <translation>alle öffnen</translation>
    </message>
    <message>
        <source>Open a locale folder</source>
        <translation>Einen Sprachordner öffnen</translation>
    </message>
</context>
<context>
    <name>DiskChangeBar</name>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Reload the files changed on disk</source>
        <translation>Die auf der Festplatte geänderten Dateien neu laden</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>the top level</source>
        <translation>der obersten Ebene</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <comment>a group&apos;s key, quoted in a message</comment>
        <translation>„%1“</translation>
    </message>
</context>
<context>
    <name>DocumentCommand</name>
    <message>
        <source>edited &quot;%1&quot; in %2</source>
        <translation>„%1“ in %2 bearbeitet</translation>
    </message>
    <message>
        <source>renamed &quot;%1&quot; to &quot;%2&quot; in %3</source>
        <translation>„%1“ in %3 in „%2“ umbenannt</translation>
    </message>
    <message>
        <source>added the group &quot;%1&quot;</source>
        <translation>Gruppe „%1“ hinzugefügt</translation>
    </message>
    <message>
        <source>added &quot;%1&quot; to %2</source>
        <translation>„%1“ zu %2 hinzugefügt</translation>
    </message>
    <message>
        <source>deleted &quot;%1&quot; from %2</source>
        <translation>„%1“ aus %2 gelöscht</translation>
    </message>
    <message>
        <source>reloaded %1 from disk</source>
        <translation>%1 neu vom Datenträger geladen</translation>
    </message>
    <message>
        <source>renamed the group &quot;%1&quot; to &quot;%2&quot;</source>
        <translation>Gruppe „%1“ in „%2“ umbenannt</translation>
    </message>
    <message>
        <source>renamed %1</source>
        <translation>%1 umbenannt</translation>
    </message>
    <message>
        <source>replaced %1</source>
        <translation>%1 ersetzt</translation>
    </message>
</context>
<context>
    <name>DownloadSheet</name>
    <message>
        <source>DOWNLOAD</source>
        <translation>HERUNTERLADEN</translation>
    </message>
    <message>
        <source>WINDOWS</source>
        <translation>WINDOWS</translation>
    </message>
    <message>
        <source>macOS</source>
        <translation>macOS</translation>
    </message>
</context>
<context>
    <name>Edit</name>
    <message>
        <source>Not supported: %1</source>
        <translation>Nicht unterstützt: %1</translation>
    </message>
    <message>
        <source>the group key is empty</source>
        <translation>der Gruppenschlüssel ist leer</translation>
    </message>
    <message>
        <source>the string key is empty</source>
        <translation>der Schlüssel der Zeichenkette ist leer</translation>
    </message>
    <message>
        <source>the group key is blank</source>
        <translation>der Gruppenschlüssel besteht nur aus Leerzeichen</translation>
    </message>
    <message>
        <source>the string key is blank</source>
        <translation>der Schlüssel der Zeichenkette besteht nur aus Leerzeichen</translation>
    </message>
    <message>
        <source>the string key &quot;%1&quot; starts with @, which an ARB file keeps for what it says of its strings</source>
        <translation>der Schlüssel „%1“ beginnt mit @, das eine ARB-Datei für ihre Angaben zu ihren Zeichenketten vorbehält</translation>
    </message>
    <message>
        <source>the group %1 is not an object in a file</source>
        <translation>die Gruppe %1 ist in einer Datei kein Objekt</translation>
    </message>
    <message>
        <source>the string key &quot;%1&quot; already exists</source>
        <translation>der Schlüssel „%1“ existiert bereits</translation>
    </message>
    <message>
        <source>Added the string &quot;%1&quot;</source>
        <translation>Zeichenkette „%1“ hinzugefügt</translation>
    </message>
    <message>
        <source>Added the string &quot;%1&quot; to %2</source>
        <translation>Zeichenkette „%1“ zu %2 hinzugefügt</translation>
    </message>
    <message>
        <source>the group key &quot;%1&quot; already exists</source>
        <translation>der Gruppenschlüssel „%1“ existiert bereits</translation>
    </message>
    <message>
        <source>no file is open</source>
        <translation>keine Datei ist geöffnet</translation>
    </message>
    <message>
        <source>Added the group &quot;%1&quot;</source>
        <translation>Gruppe „%1“ hinzugefügt</translation>
    </message>
    <message>
        <source>Added the group &quot;%1&quot; with the string &quot;%2&quot;</source>
        <translation>Gruppe „%1“ mit der Zeichenkette „%2“ hinzugefügt</translation>
    </message>
    <message>
        <source>Renamed the string &quot;%1&quot; to &quot;%2&quot;</source>
        <translation>Zeichenkette „%1“ in „%2“ umbenannt</translation>
    </message>
    <message>
        <source>Renamed the group &quot;%1&quot; to &quot;%2&quot;</source>
        <translation>Gruppe „%1“ in „%2“ umbenannt</translation>
    </message>
</context>
<context>
    <name>EditSheet</name>
    <message>
        <source>EDIT PLURAL</source>
        <translation>PLURAL BEARBEITEN</translation>
    </message>
    <message>
        <source>EDIT STRING</source>
        <translation>ZEICHENKETTE BEARBEITEN</translation>
    </message>
    <message>
        <source>Group key:</source>
        <translation>Gruppenschlüssel:</translation>
    </message>
    <message>
        <source>String key:</source>
        <translation>Schlüssel der Zeichenkette:</translation>
    </message>
    <message>
        <source>String key</source>
        <translation>Schlüssel der Zeichenkette</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>a quotation mark inside a field that does not start with one</source>
        <translation>ein Anführungszeichen in einem Feld, das nicht mit einem beginnt</translation>
    </message>
    <message>
        <source>a quoted field is never closed</source>
        <translation>ein Feld in Anführungszeichen wird nie geschlossen</translation>
    </message>
    <message>
        <source>a quoted field goes on after its closing quotation mark</source>
        <translation>ein Feld in Anführungszeichen geht nach seinem schließenden Anführungszeichen weiter</translation>
    </message>
    <message>
        <source>is not UTF-8 text</source>
        <translation>ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>a row of %1 fields, where the header has key, source, target and context</source>
        <translation>eine Zeile mit %1 Feldern, wo die Kopfzeile Schlüssel, Quelle, Ziel und Kontext hat</translation>
    </message>
    <message>
        <source>the header is not key, the source&apos;s language, the target&apos;s and context</source>
        <translation>die Kopfzeile ist nicht Schlüssel, die Sprache der Quelle, die des Ziels und Kontext</translation>
    </message>
    <message>
        <source>holds no header</source>
        <translation>hat keine Kopfzeile</translation>
    </message>
    <message>
        <source>%1 names no target language it is for</source>
        <translation>%1 nennt keine Zielsprache, für die sie ist</translation>
    </message>
    <message>
        <source>%1 names no source language it was made from</source>
        <translation>%1 nennt keine Quellsprache, aus der sie gemacht wurde</translation>
    </message>
    <message>
        <source>%1 was made from %2, and the source %3 is %4</source>
        <translation>%1 wurde aus %2 gemacht, und die Quelle %3 ist %4</translation>
    </message>
    <message>
        <source>%1 is for %2, the source&apos;s own language</source>
        <translation>%1 ist für %2, die Sprache der Quelle selbst</translation>
    </message>
    <message>
        <source>%1 is for %2, and no file of the set is</source>
        <translation>%1 ist für %2, und keine Datei des Dateisatzes ist es</translation>
    </message>
    <message>
        <source>%1 is for %2, and several files of the set are: %3</source>
        <translation>%1 ist für %2, und mehrere Dateien des Dateisatzes sind es: %3</translation>
    </message>
    <message>
        <source>the key &quot;%1&quot; stands twice, first at line %2</source>
        <translation>der Schlüssel „%1“ steht zweimal, zuerst in Zeile %2</translation>
    </message>
    <message>
        <source>its source text was &quot;%1&quot; and is now &quot;%2&quot;</source>
        <translation>ihr Quelltext war „%1“ und ist jetzt „%2“</translation>
    </message>
    <message>
        <source>the set has no such string for %1</source>
        <translation>der Dateisatz hat keine solche Zeichenkette für %1</translation>
    </message>
    <message>
        <source>; merged</source>
        <translation>; übernommen</translation>
    </message>
    <message>
        <source>; left out</source>
        <translation>; ausgelassen</translation>
    </message>
    <message>
        <source>plural form &quot;%1&quot;</source>
        <translation>Pluralform „%1“</translation>
    </message>
    <message>
        <source> (the source&apos;s &quot;%1&quot;)</source>
        <translation> („%1“ der Quelle)</translation>
    </message>
    <message>
        <source>malformed XML: %1</source>
        <translation>fehlerhaftes XML: %1</translation>
    </message>
    <message>
        <source>is no XLIFF file: its root is &lt;%1&gt;</source>
        <translation>ist keine XLIFF-Datei: ihre Wurzel ist &lt;%1&gt;</translation>
    </message>
    <message>
        <source>is XLIFF of no version; XLIFF 2.0 is read</source>
        <translation>ist XLIFF ohne Version; gelesen wird XLIFF 2.0</translation>
    </message>
    <message>
        <source>is XLIFF %1; XLIFF 2.0 is read</source>
        <translation>ist XLIFF %1; gelesen wird XLIFF 2.0</translation>
    </message>
    <message>
        <source>a &lt;unit&gt; has no id</source>
        <translation>eine &lt;unit&gt; hat keine id</translation>
    </message>
    <message>
        <source>a &lt;cp&gt; has no hex code point</source>
        <translation>ein &lt;cp&gt; hat keinen hexadezimalen Codepunkt</translation>
    </message>
</context>
<context>
    <name>FileStrip</name>
    <message>
        <source>+ lang</source>
        <translation>+ Sprache</translation>
    </message>
    <message>
        <source>Choose the languages shown</source>
        <translation>Die angezeigten Sprachen wählen</translation>
    </message>
    <message>
        <source>1 language hidden: choose the languages shown</source>
        <translation>1 Sprache ausgeblendet: die angezeigten Sprachen wählen</translation>
    </message>
    <message>
        <source>%1 languages hidden: choose the languages shown</source>
        <translation>%1 Sprachen ausgeblendet: die angezeigten Sprachen wählen</translation>
    </message>
</context>
<context>
    <name>GroupList</name>
    <message>
        <source>Groups and strings</source>
        <translation>Gruppen und Zeichenketten</translation>
    </message>
</context>
<context>
    <name>HeadMenu</name>
    <message>
        <source>Use as source</source>
        <translation>Als Quelle verwenden</translation>
    </message>
    <message>
        <source>Export for translation…</source>
        <translation>Zur Übersetzung exportieren…</translation>
    </message>
    <message>
        <source>XLIFF, all strings</source>
        <translation>XLIFF, alle Zeichenketten</translation>
    </message>
    <message>
        <source>XLIFF, missing only</source>
        <translation>XLIFF, nur fehlende</translation>
    </message>
    <message>
        <source>CSV, all strings</source>
        <translation>CSV, alle Zeichenketten</translation>
    </message>
    <message>
        <source>CSV, missing only</source>
        <translation>CSV, nur fehlende</translation>
    </message>
    <message>
        <source>Import translation…</source>
        <translation>Übersetzung importieren…</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>en</source>
        <extracomment>The language the names of languages are given in: the tag of this catalogue&apos;s own language.</extracomment>
        <translation>de</translation>
    </message>
</context>
<context>
    <name>LanguagesPopup</name>
    <message>
        <source>Filter languages</source>
        <translation>Sprachen filtern</translation>
    </message>
    <message>
        <source>%1 hidden</source>
        <translation>%1 ausgeblendet</translation>
    </message>
    <message>
        <source>All shown</source>
        <translation>Alle angezeigt</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Alle anzeigen</translation>
    </message>
    <message>
        <source>, the source</source>
        <translation>, die Quelle</translation>
    </message>
</context>
<context>
    <name>Load</name>
    <message>
        <source>it does not exist</source>
        <translation>sie existiert nicht</translation>
    </message>
    <message>
        <source>a part of its path is a file, not a folder</source>
        <translation>ein Teil ihres Pfads ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>its symbolic links lead round in a loop</source>
        <translation>ihre symbolischen Verknüpfungen führen im Kreis</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>sie ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>Not supported: %1</source>
        <translation>Nicht unterstützt: %1</translation>
    </message>
    <message>
        <source>%1 is too large to open</source>
        <translation>%1 ist zu groß zum Öffnen</translation>
    </message>
    <message>
        <source>(line %1, column %2)</source>
        <translation>(Zeile %1, Spalte %2)</translation>
    </message>
    <message>
        <source>%1 is not valid UTF-8 %2</source>
        <translation>%1 ist kein gültiges UTF-8 %2</translation>
    </message>
    <message>
        <source>%1 is not valid JSON %2</source>
        <translation>%1 ist kein gültiges JSON %2</translation>
    </message>
    <message>
        <source>%1 nests arrays and objects too deeply %2</source>
        <translation>%1 verschachtelt Arrays und Objekte zu tief %2</translation>
    </message>
    <message>
        <source>%1 does not hold an object at the top level</source>
        <translation>%1 enthält auf der obersten Ebene kein Objekt</translation>
    </message>
    <message>
        <source>%1 holds the key &quot;%2&quot; twice %3</source>
        <translation>%1 enthält den Schlüssel „%2“ zweimal %3</translation>
    </message>
    <message>
        <source>%1 is UTF-16, not UTF-8</source>
        <translation>%1 ist UTF-16, nicht UTF-8</translation>
    </message>
    <message>
        <source>%1 is UTF-32, not UTF-8</source>
        <translation>%1 ist UTF-32, nicht UTF-8</translation>
    </message>
    <message>
        <source>%1 is too large to open: it needs about %2 of memory, more than the %3 that a set of files may take on this machine</source>
        <translation>%1 ist zu groß zum Öffnen: Sie braucht etwa %2 Speicher, mehr als die %3, die ein Dateisatz auf diesem Rechner belegen darf</translation>
    </message>
    <message>
        <source>%1 is too large to open with the files before it: together they need about %2 of memory, more than the %3 that a set of files may take on this machine</source>
        <translation>%1 ist zusammen mit den Dateien davor zu groß zum Öffnen: Zusammen brauchen sie etwa %2 Speicher, mehr als die %3, die ein Dateisatz auf diesem Rechner belegen darf</translation>
    </message>
    <message>
        <source>%1 cannot be read (%2)</source>
        <translation>%1 kann nicht gelesen werden (%2)</translation>
    </message>
    <message>
        <source>%1 is already open</source>
        <translation>%1 ist bereits geöffnet</translation>
    </message>
    <message>
        <source>%1 is picked twice</source>
        <translation>%1 ist zweimal gewählt</translation>
    </message>
    <message>
        <source>%1 lacks the group &quot;%2&quot; (group %3)</source>
        <translation>in %1 fehlt die Gruppe „%2“ (Gruppe %3)</translation>
    </message>
    <message>
        <source>%1 has &quot;%2&quot; where %3 has &quot;%4&quot; (group %5)</source>
        <translation>%1 hat „%2“, wo %3 „%4“ hat (Gruppe %5)</translation>
    </message>
    <message>
        <source>the files dont match</source>
        <translation>die Dateien passen nicht zusammen</translation>
    </message>
    <message>
        <source>in %1 the group &quot;%2&quot; is not an object</source>
        <translation>in %1 ist die Gruppe „%2“ kein Objekt</translation>
    </message>
    <message>
        <source>you have to select at least one json file</source>
        <translation>Sie müssen mindestens eine JSON-Datei auswählen</translation>
    </message>
    <message>
        <source>Left out %1: it is the saved copy of %2</source>
        <translation>%1 ausgelassen: Sie ist die gespeicherte Kopie von %2</translation>
    </message>
    <message>
        <source>Left out %1 saved copies of the files picked with them: %2</source>
        <translation>%1 gespeicherte Kopien der mit ihnen gewählten Dateien ausgelassen: %2</translation>
    </message>
</context>
<context>
    <name>MainActions</name>
    <message>
        <source>Open a set of JSON files (Ctrl+O)</source>
        <translation>Einen Satz JSON-Dateien öffnen (Strg+O)</translation>
    </message>
    <message>
        <source>open</source>
        <translation>öffnen</translation>
    </message>
    <message>
        <source>Open a project&apos;s locale folder (Ctrl+Shift+O)</source>
        <translation>Den Sprachordner eines Projekts öffnen (Strg+Umschalt+O)</translation>
    </message>
    <message>
        <source>open folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Save every file as .1.json beside it (Ctrl+S)</source>
        <translation>Jede Datei als .1.json daneben speichern (Strg+S)</translation>
    </message>
    <message>
        <source>save</source>
        <translation>speichern</translation>
    </message>
    <message>
        <source>Save the changes into the files themselves, each in its own layout, after a review (Ctrl+Shift+S)</source>
        <translation>Die Änderungen nach einer Durchsicht in die Dateien selbst speichern, jede in ihrem eigenen Layout (Strg+Umschalt+S)</translation>
    </message>
    <message>
        <source>save into sources</source>
        <translation>in die Quelldateien speichern</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>zurücksetzen</translation>
    </message>
    <message>
        <source>Search keys and texts (Ctrl+F)</source>
        <translation>Schlüssel und Texte durchsuchen (Strg+F)</translation>
    </message>
    <message>
        <source>search</source>
        <translation>suchen</translation>
    </message>
    <message>
        <source>Show only the strings left to translate</source>
        <translation>Nur die noch zu übersetzenden Zeichenketten anzeigen</translation>
    </message>
    <message>
        <source>%1 strings left to translate or with placeholder problems</source>
        <translation>%1 Zeichenketten noch zu übersetzen oder mit Platzhalterproblemen</translation>
    </message>
    <message>
        <source>%1 strings left to translate</source>
        <translation>%1 Zeichenketten noch zu übersetzen</translation>
    </message>
    <message>
        <source>Showing %1 only</source>
        <translation>Nur %1 werden angezeigt</translation>
    </message>
    <message>
        <source>Show missing only</source>
        <translation>Nur fehlende anzeigen</translation>
    </message>
</context>
<context>
    <name>MainKeyContent</name>
    <message>
        <source>, expanded</source>
        <translation>, aufgeklappt</translation>
    </message>
    <message>
        <source>, collapsed</source>
        <translation>, zugeklappt</translation>
    </message>
    <message numerus="yes">
        <source>%n strings match the search</source>
        <translation>
            <numerusform>%n Zeichenkette passt zur Suche</numerusform>
            <numerusform>%n Zeichenketten passen zur Suche</numerusform>
        </translation>
    </message>
    <message>
        <source>+ String</source>
        <translation>+ Zeichenkette</translation>
    </message>
    <message>
        <source>Add a string to %1</source>
        <translation>Eine Zeichenkette zu %1 hinzufügen</translation>
    </message>
    <message>
        <source>Rename the group</source>
        <translation>Die Gruppe umbenennen</translation>
    </message>
    <message>
        <source>Rename the group %1</source>
        <translation>Die Gruppe %1 umbenennen</translation>
    </message>
</context>
<context>
    <name>MessageActions</name>
    <message>
        <source>Dismiss</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>NamespaceSwitch</name>
    <message>
        <source>Namespace</source>
        <translation>Namensraum</translation>
    </message>
    <message>
        <source>The namespace shown; each is saved to its own files</source>
        <translation>Der angezeigte Namensraum; jeder wird in seine eigenen Dateien gespeichert</translation>
    </message>
</context>
<context>
    <name>OverwritePrompt</name>
    <message>
        <source>Changed on disk</source>
        <translation>Auf der Festplatte geändert</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PlainTextView</name>
    <message>
        <source>%1 characters, shown a line at a time and long lines in runs of %2 characters; each is edited on its own.</source>
        <translation>%1 Zeichen, zeilenweise angezeigt und lange Zeilen in Abschnitten von %2 Zeichen; jede wird für sich bearbeitet.</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Zeile %1</translation>
    </message>
    <message>
        <source>close</source>
        <translation>schließen</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>abbrechen</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fertig</translation>
    </message>
</context>
<context>
    <name>Project</name>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 Datei</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 Dateien</translation>
    </message>
    <message>
        <source>1 folder</source>
        <translation>1 Ordner</translation>
    </message>
    <message>
        <source>%1 folders</source>
        <translation>%1 Ordner</translation>
    </message>
    <message>
        <source>it is empty</source>
        <translation>er ist leer</translation>
    </message>
    <message>
        <source>it holds %1 (%2)</source>
        <translation>er enthält %1 (%2)</translation>
    </message>
    <message>
        <source>it holds %1 (%2) and %3 (%4)</source>
        <translation>er enthält %1 (%2) und %3 (%4)</translation>
    </message>
    <message>
        <source>Not supported: no translation files found in %1: %2; expected files named for their language (en.json, de_DE.json, common.en.json, app_en.arb) or folders named for it (en/common.json, _locales/en/messages.json)</source>
        <translation>Nicht unterstützt: keine Übersetzungsdateien in %1 gefunden: %2; erwartet werden Dateien, die nach ihrer Sprache benannt sind (en.json, de_DE.json, common.en.json, app_en.arb), oder Ordner, die nach ihr benannt sind (en/common.json, _locales/en/messages.json)</translation>
    </message>
    <message>
        <source>Not supported: %1 holds both files named for their language (%2) and folders named for theirs (%3); expected one or the other</source>
        <translation>Nicht unterstützt: %1 enthält sowohl nach ihrer Sprache benannte Dateien (%2) als auch nach ihrer Sprache benannte Ordner (%3); erwartet wird das eine oder das andere</translation>
    </message>
    <message>
        <source>Not supported: &quot;%1&quot; is no language tag (such as de, pt-BR or zh-Hans)</source>
        <translation>Nicht unterstützt: „%1“ ist kein Sprachkennzeichen (wie de, pt-BR oder zh-Hans)</translation>
    </message>
    <message>
        <source>%1 has %2</source>
        <translation>%1 hat %2</translation>
    </message>
    <message>
        <source>Not supported: no file is in %1 (%2)</source>
        <translation>Nicht unterstützt: keine Datei ist in %1 (%2)</translation>
    </message>
    <message>
        <source>Not supported: no file is in %1 (their names tell the languages %2)</source>
        <translation>Nicht unterstützt: keine Datei ist in %1 (ihre Namen nennen die Sprachen %2)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Left out what is no translation file: %1</source>
        <translation>Ausgelassen, was keine Übersetzungsdatei ist: %1</translation>
    </message>
    <message>
        <source>Export for translation</source>
        <translation>Zur Übersetzung exportieren</translation>
    </message>
    <message>
        <source>Translations (*.xlf *.xliff *.csv)</source>
        <translation>Übersetzungen (*.xlf *.xliff *.csv)</translation>
    </message>
    <message>
        <source>Import translation</source>
        <translation>Übersetzung importieren</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 und %2 weitere</translation>
    </message>
</context>
<context>
    <name>Replace</name>
    <message>
        <source>&quot;%1&quot; in %2</source>
        <translation>„%1“ in %2</translation>
    </message>
    <message>
        <source>%1 cannot become &quot;%2&quot;. %3</source>
        <translation>%1 kann nicht zu „%2“ werden. %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; and &quot;%2&quot; in %3 would both become &quot;%4&quot;</source>
        <translation>„%1“ und „%2“ in %3 würden beide zu „%4“</translation>
    </message>
    <message>
        <source>1 string key</source>
        <translation>1 Schlüssel</translation>
    </message>
    <message>
        <source>%1 string keys</source>
        <translation>%1 Schlüssel</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>1 text</source>
        <translation>1 Text</translation>
    </message>
    <message>
        <source>%1 texts</source>
        <translation>%1 Texte</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 Datei</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 Dateien</translation>
    </message>
    <message>
        <source>The strings of %1 are gone since the preview: search again</source>
        <translation>Die Zeichenketten von %1 sind seit der Vorschau verschwunden: Suchen Sie erneut</translation>
    </message>
    <message>
        <source>The keys beside %1 changed since the preview: search again</source>
        <translation>Die Schlüssel neben %1 haben sich seit der Vorschau geändert: Suchen Sie erneut</translation>
    </message>
    <message>
        <source>The text of %1 changed since the preview: search again</source>
        <translation>Der Text von %1 hat sich seit der Vorschau geändert: Suchen Sie erneut</translation>
    </message>
</context>
<context>
    <name>ReplaceSheet</name>
    <message>
        <source>FIND AND REPLACE</source>
        <translation>SUCHEN UND ERSETZEN</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Ersetzen durch:</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Ersetzen durch</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Whole words</source>
        <translation>Ganze Wörter</translation>
    </message>
    <message>
        <source>In texts</source>
        <translation>In Texten</translation>
    </message>
    <message>
        <source>In keys</source>
        <translation>In Schlüsseln</translation>
    </message>
    <message>
        <source>In the texts of:</source>
        <translation>In den Texten von:</translation>
    </message>
    <message>
        <source>all</source>
        <translation>alle</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>close</source>
        <translation>schließen</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>+ String</source>
        <translation>+ Zeichenkette</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Gruppe umbenennen</translation>
    </message>
</context>
<context>
    <name>Save</name>
    <message>
        <source>it is one of the open files</source>
        <translation>sie ist eine der geöffneten Dateien</translation>
    </message>
    <message>
        <source>what it holds does not read as the document it was loaded into</source>
        <translation>ihr Inhalt liest sich nicht als das Dokument, in das sie geladen wurde</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Could not save %1: %2; no file was changed</source>
        <translation>Konnte %1 nicht speichern: %2; keine Datei wurde geändert</translation>
    </message>
    <message>
        <source>Not saved: %1 changed on disk since it was last read or saved; no file was changed</source>
        <translation>Nicht gespeichert: %1 wurde auf der Festplatte geändert, seit sie zuletzt gelesen oder gespeichert wurde; keine Datei wurde geändert</translation>
    </message>
    <message>
        <source>Not saved: %1 changed on disk since they were last read or saved; no file was changed</source>
        <translation>Nicht gespeichert: %1 wurden auf der Festplatte geändert, seit sie zuletzt gelesen oder gespeichert wurden; keine Datei wurde geändert</translation>
    </message>
    <message>
        <source>it was not written</source>
        <translation>sie wurde nicht geschrieben</translation>
    </message>
    <message>
        <source>%1 now holds the new text</source>
        <translation>%1 enthält jetzt den neuen Text</translation>
    </message>
    <message>
        <source>%1 now hold the new text</source>
        <translation>%1 enthalten jetzt den neuen Text</translation>
    </message>
    <message>
        <source>%1 still holds the old</source>
        <translation>%1 enthält noch den alten</translation>
    </message>
    <message>
        <source>%1 still hold the old</source>
        <translation>%1 enthalten noch den alten</translation>
    </message>
    <message>
        <source>Could not save %1: %2; %3, %4</source>
        <translation>Konnte %1 nicht speichern: %2; %3, %4</translation>
    </message>
    <message>
        <source>The files are saved, but the folder %1 could not be synced to disk: %2</source>
        <translation>Die Dateien sind gespeichert, aber der Ordner %1 konnte nicht auf die Festplatte geschrieben werden: %2</translation>
    </message>
    <message>
        <source>string added</source>
        <translation>Zeichenkette hinzugefügt</translation>
    </message>
    <message>
        <source>string changed</source>
        <translation>Zeichenkette geändert</translation>
    </message>
    <message>
        <source>string deleted</source>
        <translation>Zeichenkette gelöscht</translation>
    </message>
    <message>
        <source>string renamed</source>
        <translation>Zeichenkette umbenannt</translation>
    </message>
    <message>
        <source>group added</source>
        <translation>Gruppe hinzugefügt</translation>
    </message>
    <message>
        <source>group renamed</source>
        <translation>Gruppe umbenannt</translation>
    </message>
    <message>
        <source>group removed</source>
        <translation>Gruppe entfernt</translation>
    </message>
</context>
<context>
    <name>SaveReviewSheet</name>
    <message>
        <source>SAVE INTO THE SOURCES</source>
        <translation>IN DIE QUELLDATEIEN SPEICHERN</translation>
    </message>
    <message>
        <source>%1, each file kept in its own layout:</source>
        <translation>%1, jede Datei in ihrem eigenen Layout:</translation>
    </message>
    <message>
        <source>Save into sources</source>
        <translation>In die Quelldateien speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>SearchBox</name>
    <message>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
</context>
<context>
    <name>ValueRows</name>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>read-only</source>
        <translation>schreibgeschützt</translation>
    </message>
    <message>
        <source>edit the source</source>
        <translation>die Quelle bearbeiten</translation>
    </message>
    <message>
        <source>This text holds %1 characters: too many to edit in a field without the window stalling.</source>
        <translation>Dieser Text hat %1 Zeichen: zu viele, um ihn in einem Feld zu bearbeiten, ohne dass das Fenster stockt.</translation>
    </message>
    <message>
        <source>read in a plain view</source>
        <translation>in einer einfachen Ansicht lesen</translation>
    </message>
    <message>
        <source>edit in a plain view</source>
        <translation>in einer einfachen Ansicht bearbeiten</translation>
    </message>
    <message>
        <source>Suggestion %1: %2</source>
        <translation>Vorschlag %1: %2</translation>
    </message>
    <message>
        <source>The translation of the same text in %1</source>
        <translation>Die Übersetzung desselben Textes in %1</translation>
    </message>
    <message>
        <source>The translation of a similar text in %1</source>
        <translation>Die Übersetzung eines ähnlichen Textes in %1</translation>
    </message>
</context>
<context>
    <name>tessaly::ConflictRowsModel</name>
    <message>
        <source>deleted in the editor</source>
        <translation>im Editor gelöscht</translation>
    </message>
    <message>
        <source>deleted on disk</source>
        <translation>auf der Festplatte gelöscht</translation>
    </message>
</context>
<context>
    <name>tessaly::EditSheetController</name>
    <message>
        <source>The forms of the plural &quot;%1&quot; keep their keys: rename them in the grid, one by one</source>
        <translation>Die Formen des Plurals „%1“ behalten ihre Schlüssel: Benennen Sie sie im Raster einzeln um</translation>
    </message>
    <message>
        <source>edited the plural &quot;%1&quot; in %2</source>
        <translation>Plural „%1“ in %2 bearbeitet</translation>
    </message>
</context>
<context>
    <name>tessaly::ExchangeController</name>
    <message>
        <source>No file dialog is available to save the export</source>
        <translation>Kein Dateidialog ist verfügbar, um den Export zu speichern</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
    <message>
        <source>XLIFF (*.xlf *.xliff)</source>
        <translation>XLIFF (*.xlf *.xliff)</translation>
    </message>
    <message>
        <source>No file dialog is available to pick the file to import</source>
        <translation>Kein Dateidialog ist verfügbar, um die zu importierende Datei zu wählen</translation>
    </message>
    <message>
        <source>Only a translation is exported for translators, not the source</source>
        <translation>Für Übersetzer wird nur eine Übersetzung exportiert, nicht die Quelle</translation>
    </message>
    <message>
        <source>Not exported: the language of the source %1 cannot be told from its name or folder</source>
        <translation>Nicht exportiert: Die Sprache der Quelle %1 ist weder aus ihrem Namen noch aus ihrem Ordner zu erkennen</translation>
    </message>
    <message>
        <source>Not exported: the language of %1 cannot be told from its name or folder</source>
        <translation>Nicht exportiert: Die Sprache von %1 ist weder aus ihrem Namen noch aus ihrem Ordner zu erkennen</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <translation>Konnte %1 nicht schreiben: %2</translation>
    </message>
    <message>
        <source>Wrote %1 texts for %2 to %3, %4 of them untranslated</source>
        <translation>%1 Texte für %2 nach %3 geschrieben, davon %4 unübersetzt</translation>
    </message>
    <message>
        <source>Translations are imported into a translation, not into the source</source>
        <translation>Übersetzungen werden in eine Übersetzung importiert, nicht in die Quelle</translation>
    </message>
    <message>
        <source>Could not read %1: %2</source>
        <translation>Konnte %1 nicht lesen: %2</translation>
    </message>
    <message>
        <source>Not imported: %1 is for %2, not %3</source>
        <translation>Nicht importiert: %1 ist für %2, nicht für %3</translation>
    </message>
    <message>
        <source>imported %1 into %2</source>
        <translation>%1 in %2 importiert</translation>
    </message>
    <message>
        <source>%1 into %2: %3 texts set, %4 left out, %5 without a translation, %6 as they were</source>
        <translation>%1 in %2: %3 Texte gesetzt, %4 ausgelassen, %5 ohne Übersetzung, %6 unverändert</translation>
    </message>
    <message>
        <source>unit &quot;%1&quot;</source>
        <translation>Einheit „%1“</translation>
    </message>
    <message>
        <source>
…and %1 more</source>
        <translation>
…und %1 weitere</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>Nicht importiert: %1</translation>
    </message>
</context>
<context>
    <name>tessaly::GroupListModel</name>
    <message>
        <source>strings with no group</source>
        <translation>Zeichenketten ohne Gruppe</translation>
    </message>
</context>
<context>
    <name>tessaly::LoadController</name>
    <message>
        <source>Not supported: %1 is not a local file</source>
        <translation>Nicht unterstützt: %1 ist keine lokale Datei</translation>
    </message>
    <message>
        <source>Not supported: no file dialog is available</source>
        <translation>Nicht unterstützt: Kein Dateidialog ist verfügbar</translation>
    </message>
    <message>
        <source>Loading file %1 of %2</source>
        <translation>Datei %1 von %2 wird geladen</translation>
    </message>
</context>
<context>
    <name>tessaly::Notices</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Open anyway</source>
        <translation>Trotzdem öffnen</translation>
    </message>
</context>
<context>
    <name>tessaly::ReloadController</name>
    <message>
        <source>%1 changed on disk since it was read. Reload it to see the change, with your edits kept.</source>
        <translation>%1 wurde auf der Festplatte geändert, seit sie gelesen wurde. Laden Sie sie neu, um die Änderung zu sehen; Ihre Änderungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>%1 changed on disk since they were read. Reload them to see the changes, with your edits kept.</source>
        <translation>%1 wurden auf der Festplatte geändert, seit sie gelesen wurden. Laden Sie sie neu, um die Änderungen zu sehen; Ihre Änderungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>Not reloaded: the files moved while they were read; reload again</source>
        <translation>Nicht neu geladen: Die Dateien wurden verschoben, während sie gelesen wurden; laden Sie erneut</translation>
    </message>
    <message>
        <source>Not reloaded: %1</source>
        <translation>Nicht neu geladen: %1</translation>
    </message>
    <message>
        <source>Not reloaded: the documents changed while the conflicts were shown; reload again</source>
        <translation>Nicht neu geladen: Die Dokumente haben sich geändert, während die Konflikte angezeigt wurden; laden Sie erneut</translation>
    </message>
    <message>
        <source>Reloaded %1</source>
        <translation>%1 neu geladen</translation>
    </message>
    <message>
        <source>Reloaded %1, with your edits kept on top</source>
        <translation>%1 neu geladen, Ihre Änderungen darüber erhalten</translation>
    </message>
</context>
<context>
    <name>tessaly::ReplaceController</name>
    <message>
        <source>Finding the changes…</source>
        <translation>Die Änderungen werden gesucht…</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Kein Treffer</translation>
    </message>
</context>
<context>
    <name>tessaly::ReplacePreview</name>
    <message>
        <source>all files</source>
        <translation>alle Dateien</translation>
    </message>
</context>
<context>
    <name>tessaly::ReviewFilter</name>
    <message>
        <source>problems</source>
        <translation>Probleme</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlende</translation>
    </message>
</context>
<context>
    <name>tessaly::ReviewRowsModel</name>
    <message>
        <source>string added</source>
        <translation>Zeichenkette hinzugefügt</translation>
    </message>
    <message>
        <source>string changed</source>
        <translation>Zeichenkette geändert</translation>
    </message>
    <message>
        <source>string deleted</source>
        <translation>Zeichenkette gelöscht</translation>
    </message>
    <message>
        <source>string renamed</source>
        <translation>Zeichenkette umbenannt</translation>
    </message>
    <message>
        <source>group added</source>
        <translation>Gruppe hinzugefügt</translation>
    </message>
    <message>
        <source>group renamed</source>
        <translation>Gruppe umbenannt</translation>
    </message>
    <message>
        <source>group removed</source>
        <translation>Gruppe entfernt</translation>
    </message>
</context>
<context>
    <name>tessaly::SaveController</name>
    <message>
        <source>%1 changed on disk, not by this window; the next save asks before it writes over it</source>
        <translation>%1 wurde auf der Festplatte geändert, nicht von diesem Fenster; das nächste Speichern fragt, bevor es sie überschreibt</translation>
    </message>
    <message>
        <source>%1 changed on disk, not by this window. Write over %2 with the texts of the editor?</source>
        <translation>%1 wurde auf der Festplatte geändert, nicht von diesem Fenster. %2 mit den Texten des Editors überschreiben?</translation>
    </message>
    <message>
        <source>it</source>
        <translation>sie</translation>
    </message>
    <message>
        <source>them</source>
        <translation>sie</translation>
    </message>
    <message>
        <source>Saved %1 as %2</source>
        <translation>%1 als %2 gespeichert</translation>
    </message>
    <message>
        <source>Saved %1 files as ….1.json</source>
        <translation>%1 Dateien als ….1.json gespeichert</translation>
    </message>
    <message>
        <source>Not saved: the set was closed before its files could be written</source>
        <translation>Nicht gespeichert: Der Dateisatz wurde geschlossen, bevor seine Dateien geschrieben werden konnten</translation>
    </message>
    <message>
        <source>Could not save %1: what it holds could not be read; no file was changed</source>
        <translation>Konnte %1 nicht speichern: Ihr Inhalt konnte nicht gelesen werden; keine Datei wurde geändert</translation>
    </message>
    <message>
        <source>No file has changed: nothing was written</source>
        <translation>Keine Datei hat sich geändert: Es wurde nichts geschrieben</translation>
    </message>
    <message>
        <source>Saved into %1</source>
        <translation>In %1 gespeichert</translation>
    </message>
</context>
<context>
    <name>tessaly::SearchMatches</name>
    <message>
        <source>counting…</source>
        <translation>wird gezählt…</translation>
    </message>
    <message>
        <source>no match</source>
        <translation>kein Treffer</translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 Treffer</translation>
    </message>
    <message>
        <source>%1 matches</source>
        <translation>%1 Treffer</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1, on from the top</source>
        <translation>%1, weiter von oben</translation>
    </message>
    <message>
        <source>%1, on from the bottom</source>
        <translation>%1, weiter von unten</translation>
    </message>
</context>
<context>
    <name>tessaly::SetEditor</name>
    <message>
        <source>Deleted &quot;%1&quot; from 1 file</source>
        <translation>„%1“ aus 1 Datei gelöscht</translation>
    </message>
    <message>
        <source>Deleted &quot;%1&quot; from %2 files</source>
        <translation>„%1“ aus %2 Dateien gelöscht</translation>
    </message>
    <message>
        <source>used %1 as the source</source>
        <translation>%1 als Quelle verwendet</translation>
    </message>
    <message>
        <source>%1 is the source now: every file is measured against it</source>
        <translation>%1 ist jetzt die Quelle: Jede Datei wird an ihr gemessen</translation>
    </message>
    <message>
        <source>Added the string &quot;%1&quot; to %2</source>
        <translation>Zeichenkette „%1“ zu %2 hinzugefügt</translation>
    </message>
    <message>
        <source>Added the group &quot;%1&quot;</source>
        <translation>Gruppe „%1“ hinzugefügt</translation>
    </message>
    <message>
        <source>Added the group &quot;%1&quot; with the string &quot;%2&quot;</source>
        <translation>Gruppe „%1“ mit der Zeichenkette „%2“ hinzugefügt</translation>
    </message>
    <message>
        <source>Renamed the group &quot;%1&quot; to &quot;%2&quot;</source>
        <translation>Gruppe „%1“ in „%2“ umbenannt</translation>
    </message>
    <message>
        <source>Nothing to replace: &quot;%1&quot; is not found</source>
        <translation>Nichts zu ersetzen: „%1“ wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Undid: %1</source>
        <translation>Rückgängig gemacht: %1</translation>
    </message>
    <message>
        <source>Redid: %1</source>
        <translation>Wiederhergestellt: %1</translation>
    </message>
</context>
<context>
    <name>tessaly::SourceSaveReview</name>
    <message>
        <source>1 change</source>
        <translation>1 Änderung</translation>
    </message>
    <message>
        <source>%1 changes</source>
        <translation>%1 Änderungen</translation>
    </message>
    <message>
        <source>in 1 file</source>
        <translation>in 1 Datei</translation>
    </message>
    <message>
        <source>in %1 files</source>
        <translation>in %1 Dateien</translation>
    </message>
    <message>
        <source>Not saved: %1 changed on disk since %2 read; reload first, with your edits kept</source>
        <translation>Nicht gespeichert: %1 auf der Festplatte geändert, seit %2; laden Sie zuerst neu, Ihre Änderungen bleiben erhalten</translation>
    </message>
    <message>
        <source>it was</source>
        <translation>sie gelesen wurde</translation>
    </message>
    <message>
        <source>they were</source>
        <translation>sie gelesen wurden</translation>
    </message>
    <message>
        <source>No file has changed since it was read or saved: there is nothing to write</source>
        <translation>Keine Datei hat sich geändert, seit sie gelesen oder gespeichert wurde: Es gibt nichts zu schreiben</translation>
    </message>
</context>
<context>
    <name>tessaly::StringRowItem</name>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
</context>
<context>
    <name>tessaly::ToDoNavigator</name>
    <message>
        <source>Nothing is left to translate in the languages shown</source>
        <translation>In den angezeigten Sprachen ist nichts mehr zu übersetzen</translation>
    </message>
</context>
<context>
    <name>tessaly::TranslationProgress</name>
    <message>
        <source>source</source>
        <translation>Quelle</translation>
    </message>
</context>
</TS>
