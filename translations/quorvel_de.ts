<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>About</name>
    <message>
        <source>%1 version %2 is made by the %1 team as a free game for the Linux desktop. Questions, comments, error reports and suggestions are welcome through the project&apos;s issue tracker.</source>
        <translation>%1 Version %2 wird vom %1-Team als freies Spiel für den Linux-Desktop entwickelt. Fragen, Anmerkungen, Fehlerberichte und Vorschläge sind im Issue-Tracker des Projekts willkommen.</translation>
    </message>
    <message>
        <source>This session has lasted %1 minutes.Thanks for playing!</source>
        <translation>Diese Sitzung dauert schon %1 Minuten.Danke fürs Spielen!</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>&amp;Cool Dude</source>
        <translation>&amp;Cool</translation>
    </message>
</context>
<context>
    <name>Bonus</name>
    <message>
        <source>Slow</source>
        <translation>Träge</translation>
    </message>
    <message>
        <source>Multi Balls</source>
        <translation>Mehrere Bälle</translation>
    </message>
    <message>
        <source>Paddle Reversed
(all points are now worth double)</source>
        <translation>Schläger verkehrt
(alle Punkte zählen jetzt doppelt)</translation>
    </message>
    <message>
        <source>Additional Life Received</source>
        <translation>Zusätzliches Leben erhalten</translation>
    </message>
    <message>
        <source>Fifteen seconds of Invulnerability</source>
        <translation>Fünfzehn Sekunden Unverwundbarkeit</translation>
    </message>
    <message>
        <source>Wide Paddle</source>
        <translation>Breiter Schläger</translation>
    </message>
    <message>
        <source>Ten Laser Shots Received</source>
        <translation>Zehn Laserschüsse erhalten</translation>
    </message>
    <message>
        <source>Fast
(all points are now worth double)</source>
        <translation>Flink
(alle Punkte zählen jetzt doppelt)</translation>
    </message>
    <message>
        <source>Narrow Paddle
(all points are now worth double)</source>
        <translation>Schmaler Schläger
(alle Punkte zählen jetzt doppelt)</translation>
    </message>
    <message>
        <source>Wrap Paddle</source>
        <translation>Durchlaufender Schläger</translation>
    </message>
    <message>
        <source>Drop Bricks</source>
        <translation>Steine tiefer</translation>
    </message>
    <message>
        <source>Raise Bricks</source>
        <translation>Steine höher</translation>
    </message>
    <message>
        <source>Super Ball Mode</source>
        <translation>Superball-Modus</translation>
    </message>
    <message>
        <source>Two Paddle Hits Gained</source>
        <translation>Zwei Schlägertreffer gewonnen</translation>
    </message>
    <message>
        <source>Five Paddle Hits Lost</source>
        <translation>Fünf Schlägertreffer verloren</translation>
    </message>
    <message>
        <source>End Double Points Mode</source>
        <translation>Ende der doppelten Punkte</translation>
    </message>
    <message>
        <source>End Super Ball Mode</source>
        <translation>Ende des Superball-Modus</translation>
    </message>
    <message>
        <source>End Invulnerability Mode</source>
        <translation>Ende der Unverwundbarkeit</translation>
    </message>
</context>
<context>
    <name>ChipNames</name>
    <message>
        <source>Slow</source>
        <translation>Träge</translation>
    </message>
    <message>
        <source>Multiple Balls</source>
        <translation>Mehrere Bälle</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Verkehrt</translation>
    </message>
    <message>
        <source>+1 Life</source>
        <translation>+Leben</translation>
    </message>
    <message>
        <source>15 Sec Invulnerability</source>
        <translation>15 s Unverwundbar</translation>
    </message>
    <message>
        <source>Wide Paddle</source>
        <translation>Breit</translation>
    </message>
    <message>
        <source>+10 Laser Shots</source>
        <translation>+10 Laserschüsse</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Flink</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>Dunkelheit</translation>
    </message>
    <message>
        <source>Narrow Paddle</source>
        <translation>Schmal</translation>
    </message>
    <message>
        <source>Wrap Paddle</source>
        <translation>Durchlauf</translation>
    </message>
    <message>
        <source>Drop Bricks</source>
        <translation>Steine tiefer</translation>
    </message>
    <message>
        <source>Raise Bricks</source>
        <translation>Steine höher</translation>
    </message>
    <message>
        <source>Super Ball</source>
        <translation>Superball</translation>
    </message>
    <message>
        <source>+2 Paddle Hits</source>
        <translation>+2 Treffer</translation>
    </message>
    <message>
        <source>-5 Paddle Hits</source>
        <translation>-5 Treffer</translation>
    </message>
    <message>
        <source>Mystery</source>
        <translation>Rätsel</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>%1 cannot find its data files (sounds and pictures).
</source>
        <translation>%1 findet seine Datendateien (Töne und Bilder) nicht.
</translation>
    </message>
    <message>
        <source>%1 cannot find these data files:
%2
</source>
        <translation>%1 findet diese Datendateien nicht:
%2
</translation>
    </message>
    <message>
        <source>
Looked in:
</source>
        <translation>
Gesucht in:
</translation>
    </message>
    <message>
        <source>
Looked in, in this order:
</source>
        <translation>
Gesucht in, in dieser Reihenfolge:
</translation>
    </message>
    <message>
        <source>
The game goes on with its built-in pictures in place of the missing ones and without the missing sounds.</source>
        <translation>
Das Spiel läuft mit seinen eingebauten Bildern anstelle der fehlenden und ohne die fehlenden Töne weiter.</translation>
    </message>
</context>
<context>
    <name>FieldWidget</name>
    <message>
        <source>One Second of Darkness</source>
        <translation>Eine Sekunde Dunkelheit</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>&amp;Play</source>
        <translation>S&amp;pielen</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Next Le&amp;vel</source>
        <translation>Nächstes &amp;Level</translation>
    </message>
    <message>
        <source>&amp;Next Life</source>
        <translation>&amp;Nächstes Leben</translation>
    </message>
    <message>
        <source>Level %1 Complete!</source>
        <translation>Level %1 geschafft!</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Be&amp;enden</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Click &apos;Next Level&apos; or press &apos;Enter&apos; to continue.</source>
        <translation>Weiter mit ‚Nächstes Level‘ oder der Eingabetaste.</translation>
    </message>
    <message>
        <source>Click &apos;Next Life&apos; or press &apos;Enter&apos; to continue.</source>
        <translation>Weiter mit ‚Nächstes Leben‘ oder der Eingabetaste.</translation>
    </message>
    <message>
        <source>&amp;Invulnerable Mode</source>
        <translation>&amp;Unverwundbar</translation>
    </message>
    <message>
        <source>Demo &amp;Mode</source>
        <translation>&amp;Demo-Modus</translation>
    </message>
    <message>
        <source>C&amp;ustomize Background...</source>
        <translation>&amp;Hintergrund wählen...</translation>
    </message>
    <message>
        <source>Play &amp;Sounds</source>
        <translation>&amp;Töne abspielen</translation>
    </message>
    <message>
        <source>&amp;Key Mapping...</source>
        <translation>T&amp;astenbelegung...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>&amp;Clear High Scores</source>
        <translation>Bestenliste &amp;löschen</translation>
    </message>
    <message>
        <source>&amp;View High Scores...</source>
        <translation>Bestenliste &amp;anzeigen...</translation>
    </message>
    <message>
        <source>Visit the &amp;High Score Web Site...</source>
        <translation>&amp;Bestenliste im Web besuchen...</translation>
    </message>
    <message>
        <source>R&amp;ules...</source>
        <translation>&amp;Regeln...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>GameDialogs</name>
    <message>
        <source>Game Over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Weiterspielen?</translation>
    </message>
    <message>
        <source>Congratulations! You have made it through all 70 prelevels! All levels from this point forward will be computer generated. Would you like to continue? </source>
        <translation>Glückwunsch! Du hast alle 70 vorgefertigten Level geschafft! Alle weiteren Level erzeugt der Computer. Möchtest du weiterspielen? </translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>This high score record could not be read, so the default entry takes its place: %1</source>
        <translation>Dieser Eintrag der Bestenliste war nicht lesbar, der Standardeintrag tritt an seine Stelle: %1</translation>
    </message>
    <message>
        <source>These high score records could not be read, so the default entry takes their place: %1</source>
        <translation>Diese Einträge der Bestenliste waren nicht lesbar, der Standardeintrag tritt an ihre Stelle: %1</translation>
    </message>
    <message>
        <source>%1 High Scores</source>
        <translation>%1 Bestenliste</translation>
    </message>
    <message>
        <source>High score submission for %1</source>
        <translation>Rekord für %1 einsenden</translation>
    </message>
    <message>
        <source>Sorry, but the score you have entered is greater than the highest valid score attained so far in this game. According to the High Score Table, the highest score attained using the default settings is &apos;%1&apos;. Please enter a valid score.</source>
        <translation>Leider ist die eingegebene Punktzahl höher als die beste gültige Punktzahl in diesem Spiel. Laut Bestenliste liegt die beste Punktzahl mit Standardeinstellungen bei ‚%1‘. Bitte gib eine gültige Punktzahl ein.</translation>
    </message>
    <message>
        <source>Sorry, but there was an error attempting to access your e-mail messaging system. %1 cannot access all email systems. Please send your score through regular email to %2. Be sure to include your name, score, and any other information you want to share.</source>
        <translation>Leider ist beim Zugriff auf dein E-Mail-Programm ein Fehler aufgetreten. %1 kann nicht jedes E-Mail-Programm ansprechen. Bitte schicke deine Punktzahl per normaler E-Mail an %2. Gib deinen Namen, deine Punktzahl und alles an, was du sonst noch mitteilen möchtest.</translation>
    </message>
    <message>
        <source>Enter Your Player Name!</source>
        <translation>Gib deinen Spielernamen ein!</translation>
    </message>
    <message>
        <source>You have achieved a high score!

Enter your name below to be inducted into the high score hall of fame!</source>
        <translation>Du hast einen Rekord erzielt!

Gib unten deinen Namen ein, um in die Ruhmeshalle der Bestenliste aufgenommen zu werden!</translation>
    </message>
    <message>
        <source>Sorry but your player name may not contain commas (&apos;,&apos;). Please enter another name.</source>
        <translation>Leider darf dein Spielername keine Kommas (‚,‘) enthalten. Bitte gib einen anderen Namen ein.</translation>
    </message>
    <message>
        <source>This will clear all high scores, are you sure?</source>
        <translation>Damit wird die ganze Bestenliste gelöscht. Bist du sicher?</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Spielername</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>There are no valid scores in the High Score Table. They all appear to have been attained after customizing the scoring. The &apos;Submit&apos; command button will be disabled.</source>
        <translation>Die Bestenliste enthält keine gültigen Punktzahlen. Alle wurden offenbar mit geänderten Einstellungen erzielt. Die Schaltfläche ‚Einsenden‘ wird deaktiviert.</translation>
    </message>
    <message>
        <source>The message has been successfully placed in your out box.</source>
        <translation>Die Nachricht liegt jetzt in deinem Postausgang.</translation>
    </message>
</context>
<context>
    <name>HighScoresDialog</name>
    <message>
        <source>* Score was attained without using default settings</source>
        <translation>* Ohne Standardeinstellungen erzielt</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Close this dialog</source>
        <translation>Diesen Dialog schließen</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Clear all high scores</source>
        <translation>Die ganze Bestenliste löschen</translation>
    </message>
    <message>
        <source>&amp;Submit</source>
        <translation>&amp;Einsenden</translation>
    </message>
    <message>
        <source>Submit a score to the High Score website</source>
        <translation>Eine Punktzahl an die Bestenliste im Web senden</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>
Did you know?

%1
</source>
        <translation>
Wusstest du schon?

%1
</translation>
    </message>
    <message>
        <source>Aiming Keys:
&apos;%1&apos; - reflects ball to the left
&apos;%2&apos; - reflects ball up
&apos;%3&apos; - reflects ball to the right
&apos;%4&apos;- ball is sent in a random direction and speed
&apos;%5&apos;- fires lasers</source>
        <translation>Zieltasten:
‚%1‘ - lenkt den Ball nach links
‚%2‘ - lenkt den Ball nach oben
‚%3‘ - lenkt den Ball nach rechts
‚%4‘ - zufällige Richtung und Geschwindigkeit
‚%5‘ - feuert den Laser</translation>
    </message>
    <message>
        <source>* Destroy Bricks using Balls and Laser Fire!
* Catch falling bonus chips to earn extra
   points and skills
* Avoid bonus chips containing negative effects
* Submit your best scores to the high score
   web site!
</source>
        <translation>* Zerstöre Steine mit Bällen und Laserfeuer!
* Fang fallende Bonus-Chips für Extrapunkte
   und Fähigkeiten
* Meide Bonus-Chips mit schlechten Folgen
* Schick deine besten Punktzahlen an die
   Bestenliste im Web!
</translation>
    </message>
    <message>
        <source>To use %1</source>
        <translation>So benutzt du die %1</translation>
    </message>
    <message>
        <source>* You can use either the mouse or the
    keyboard to control the paddle</source>
        <translation>* Du kannst den Schläger mit der Maus
    oder mit der Tastatur steuern</translation>
    </message>
    <message>
        <source>* You can customize many of the game
    features using the Settings dialog</source>
        <translation>* Im Dialog Einstellungen kannst du
    vieles am Spiel anpassen</translation>
    </message>
    <message>
        <source>
Did you know?

* You can submit high scores to the high
    score web site</source>
        <translation>
Wusstest du schon?

* Du kannst Rekorde an die Bestenliste
    im Web senden</translation>
    </message>
    <message>
        <source>
Fun filled facts:

* There are %1 different bonus chips
</source>
        <translation>
Spaßige Fakten:

* Es gibt %1 verschiedene Bonus-Chips
</translation>
    </message>
    <message>
        <source>
Fun filled facts:

* There are %1 pre-designed rounds in the game.
   Can you complete them all?</source>
        <translation>
Spaßige Fakten:

* Das Spiel hat %1 vorgefertigte Level.
   Schaffst du sie alle?</translation>
    </message>
    <message>
        <source>
Did you know?

* Upon completion of the pre-designed
    levels, you can continue to play indefinitely
    using computer generated levels!</source>
        <translation>
Wusstest du schon?

* Nach den vorgefertigten Leveln kannst du
    endlos weiterspielen, mit Leveln,
    die der Computer erzeugt!</translation>
    </message>
    <message>
        <source>
There are three types of bricks:

* Pink Bricks - Are destroyed with 1 hit
* Red Bricks - Are destroyed with 2 hits
* Maroon Bricks - Are destroyed with 3 hits
</source>
        <translation>
Es gibt drei Arten von Steinen:

* Rosa Steine - zerbrechen nach 1 Treffer
* Rote Steine - zerbrechen nach 2 Treffern
* Braune Steine - zerbrechen nach 3 Treffern
</translation>
    </message>
    <message>
        <source>
Did you know?

  You can fire lasers with your mouse?
  When playing with the mouse, a left click
  will launch a laser.
</source>
        <translation>
Wusstest du schon?

  Du kannst den Laser mit der Maus abfeuern.
  Beim Spiel mit der Maus feuert ein
  Linksklick einen Laser ab.
</translation>
    </message>
    <message>
        <source>
%1 Scoring: You will earn

* %2 points for each laser collision
* %3 points for each brick collision
* %4 points for catching a bonus chip
</source>
        <translation>
Punkte in %1: Du bekommst

* %2 Punkte für jeden Lasertreffer
* %3 Punkte für jeden Steintreffer
* %4 Punkte für jeden gefangenen Bonus-Chip
</translation>
    </message>
    <message>
        <source>
All points are doubled when:

* You catch a &apos;Fast&apos; bonus chip
* You catch a &apos;Narrow&apos; bonus chip
* You catch a &apos;Reverse&apos; bonus chip
</source>
        <translation>
Alle Punkte zählen doppelt, wenn du:

* einen Bonus-Chip ‚Flink‘ fängst
* einen Bonus-Chip ‚Schmal‘ fängst
* einen Bonus-Chip ‚Verkehrt‘ fängst
</translation>
    </message>
    <message>
        <source>* You can remap the keys used for aiming
    and launching the lasers</source>
        <translation>* Du kannst die Tasten zum Zielen
    und für den Laser neu belegen</translation>
    </message>
    <message>
        <source>* You can sort the High Score list by
    clicking on the column header</source>
        <translation>* Ein Klick auf einen Spaltenkopf
    sortiert die Bestenliste</translation>
    </message>
    <message>
        <source>* You can aim the ball using the paddle?
    Read the rules for details</source>
        <translation>* Du kannst mit dem Schläger zielen.
    Mehr dazu steht in den Regeln</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>You can move the paddle using the keyboard or the mouse. You can switch between these two methods by opening the &apos;Key Mapping&apos; dialog found under the &apos;Options&apos; menu.

You may also remap which keys drive the mouse or how sensitive your paddle movement is. When using the mouse you must keep the mouse pointer within the &apos;mouse area&apos;.

You can turn on or off mouse area guides from the &apos;Key Mapping&apos; dialog.</source>
        <translation>Du kannst den Schläger mit der Tastatur oder der Maus bewegen. Zwischen beiden wechselst du im Dialog ‚Tastenbelegung‘ im Menü ‚Optionen‘.

Dort kannst du auch die Tasten neu belegen und einstellen, wie schnell der Schläger reagiert. Beim Spiel mit der Maus muss der Mauszeiger im ‚Mausbereich‘ bleiben.

Die Hilfslinie des Mausbereichs schaltest du im Dialog ‚Tastenbelegung‘ ein oder aus.</translation>
    </message>
    <message>
        <source>The options dialog allows you to modify many aspects of game play. If you make changes to the &apos;Game Settings&apos; section, your scores will not be eligible for the High Score web site. Clicking on the &apos;Default&apos; command button will reset all settings to their original value making your scores again eligible or submission.</source>
        <translation>In den Einstellungen kannst du vieles am Spielablauf ändern. Änderst du etwas unter ‚Spieleinstellungen‘, zählen deine Punktzahlen nicht für die Bestenliste im Web. ‚Standard‘ setzt alle Einstellungen zurück, und deine Punktzahlen zählen wieder.</translation>
    </message>
    <message>
        <source>The Key Mapping dialog allows you to modify which keys control ball reflection, paddle movement and firing lasers. The &apos;Default&apos; command button will return these  settings to their original values.</source>
        <translation>Im Dialog Tastenbelegung legst du fest, mit welchen Tasten du den Ball lenkst, den Schläger bewegst und den Laser abfeuerst. ‚Standard‘ stellt die ursprünglichen Tasten wieder her.</translation>
    </message>
    <message>
        <source>The following dialog allows you to easily change the background image to one of your choosing. It is recommended that you select an image which is about 950 x 650 pixels.</source>
        <translation>Im folgenden Dialog wählst du ein eigenes Hintergrundbild. Am besten eignet sich ein Bild mit etwa 950 x 650 Pixeln.</translation>
    </message>
    <message>
        <source>The game is currently not using default settings. High scores attained using these settings will not be eligible for the high score web site. To return the game to it&apos;s default settings, open the &apos;Settings&apos; dialog from the &apos;Options&apos; menu.</source>
        <translation>Das Spiel läuft gerade nicht mit den Standardeinstellungen. Rekorde mit diesen Einstellungen zählen nicht für die Bestenliste im Web. Die Standardeinstellungen stellst du im Dialog ‚Einstellungen‘ im Menü ‚Optionen‘ wieder her.</translation>
    </message>
    <message>
        <source>Have you ever wondered how the scoring in %4 works? Well wonder no more! Here are the details:

Every time the ball collides with a brick you earn %1 points. Every time you catch a falling bonus with your paddle you are awarded %2 points. Finally, when you hit a brick with a laser you are awarded %3 points.

When you are using a &apos;Narrow&apos; paddle, playing in &apos;Fast&apos; mode or playing with your paddle in &apos;Reverse&apos;, all points are doubled. When a new level is started, you leave &apos;Reverse&apos; mode, the paddle widens or the ball slows, point scoring can return to normal. As long as any one of the three modes is enabled doubled scoring will remain in effect.</source>
        <translation>Wolltest du schon immer wissen, wie in %4 Punkte gezählt werden? Hier steht es:

Jedes Mal, wenn der Ball einen Stein trifft, bekommst du %1 Punkte. Jeder mit dem Schläger gefangene Bonus-Chip bringt %2 Punkte. Und triffst du einen Stein mit dem Laser, bekommst du %3 Punkte.

Mit einem schmalen Schläger, im Modus ‚Flink‘ oder mit umgekehrtem Schläger zählen alle Punkte doppelt. Beginnt ein neues Level, endet ‚Verkehrt‘, wird der Schläger breiter oder der Ball langsamer, kann die Zählung wieder normal werden. Solange einer der drei Modi aktiv ist, zählen die Punkte doppelt.</translation>
    </message>
    <message>
        <source>%1 Info</source>
        <translation>%1 – Hinweis</translation>
    </message>
    <message>
        <source>&amp;Do not show this dialog in the future</source>
        <translation>Diesen Dialog &amp;nicht mehr zeigen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>KeyMappingDialog</name>
    <message>
        <source>Move Paddle Left</source>
        <translation>Schläger nach links</translation>
    </message>
    <message>
        <source>Move Paddle Right</source>
        <translation>Schläger nach rechts</translation>
    </message>
    <message>
        <source>Fire Laser</source>
        <translation>Laser feuern</translation>
    </message>
    <message>
        <source>Aim Left</source>
        <translation>Nach links</translation>
    </message>
    <message>
        <source>Aim Right</source>
        <translation>Nach rechts</translation>
    </message>
    <message>
        <source>Aim Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Aim Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Paddle speed: </source>
        <translation>Schlägertempo: </translation>
    </message>
    <message>
        <source>%1 Key Mapping</source>
        <translation>%1 Tastenbelegung</translation>
    </message>
    <message>
        <source>Key Mapping</source>
        <translation>Tastenbelegung</translation>
    </message>
    <message>
        <source>Ai&amp;m with the paddle</source>
        <translation>Mit dem Schläger &amp;zielen</translation>
    </message>
    <message>
        <source>Mouse Control</source>
        <translation>Maussteuerung</translation>
    </message>
    <message>
        <source>&amp;Allow mouse to control paddle movement</source>
        <translation>Schläger mit der &amp;Maus steuern</translation>
    </message>
    <message>
        <source>&amp;Show mouse guide line </source>
        <translation>&amp;Hilfslinie für die Maus zeigen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Space Bar</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <translation>Pfeil links</translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>Pfeil rechts</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Level One</source>
        <translation>Level Eins</translation>
    </message>
    <message>
        <source>Level Two</source>
        <translation>Level Zwei</translation>
    </message>
    <message>
        <source>Level Three</source>
        <translation>Level Drei</translation>
    </message>
    <message>
        <source>Level Four</source>
        <translation>Level Vier</translation>
    </message>
    <message>
        <source>Level Five</source>
        <translation>Level Fünf</translation>
    </message>
    <message>
        <source>Level Six</source>
        <translation>Level Sechs</translation>
    </message>
    <message>
        <source>Level Seven</source>
        <translation>Level Sieben</translation>
    </message>
    <message>
        <source>Level Eight</source>
        <translation>Level Acht</translation>
    </message>
    <message>
        <source>Level Nine</source>
        <translation>Level Neun</translation>
    </message>
    <message>
        <source>Level Ten</source>
        <translation>Level Zehn</translation>
    </message>
    <message>
        <source>Level Eleven</source>
        <translation>Level Elf</translation>
    </message>
    <message>
        <source>Level Twelve</source>
        <translation>Level Zwölf</translation>
    </message>
    <message>
        <source>Level Thirteen</source>
        <translation>Level Dreizehn</translation>
    </message>
    <message>
        <source>Level Fourteen</source>
        <translation>Level Vierzehn</translation>
    </message>
    <message>
        <source>Level Fifteen</source>
        <translation>Level Fünfzehn</translation>
    </message>
    <message>
        <source>Level Sixteen</source>
        <translation>Level Sechzehn</translation>
    </message>
    <message>
        <source>Level Seventeen</source>
        <translation>Level Siebzehn</translation>
    </message>
    <message>
        <source>Level Eighteen</source>
        <translation>Level Achtzehn</translation>
    </message>
    <message>
        <source>Level Nineteen</source>
        <translation>Level Neunzehn</translation>
    </message>
    <message>
        <source>Level Twenty</source>
        <translation>Level Zwanzig</translation>
    </message>
    <message>
        <source>Level Twenty One</source>
        <translation>Level Einundzwanzig</translation>
    </message>
    <message>
        <source>Level Twenty Two</source>
        <translation>Level Zweiundzwanzig</translation>
    </message>
    <message>
        <source>Level Twenty Three</source>
        <translation>Level Dreiundzwanzig</translation>
    </message>
    <message>
        <source>Level Twenty Four</source>
        <translation>Level Vierundzwanzig</translation>
    </message>
    <message>
        <source>Level Twenty Five</source>
        <translation>Level Fünfundzwanzig</translation>
    </message>
    <message>
        <source>Level Twenty Six</source>
        <translation>Level Sechsundzwanzig</translation>
    </message>
    <message>
        <source>Level Twenty Seven</source>
        <translation>Level Siebenundzwanzig</translation>
    </message>
    <message>
        <source>Level Twenty Eight</source>
        <translation>Level Achtundzwanzig</translation>
    </message>
    <message>
        <source>Level Twenty Nine</source>
        <translation>Level Neunundzwanzig</translation>
    </message>
    <message>
        <source>Level Thirty</source>
        <translation>Level Dreißig</translation>
    </message>
    <message>
        <source>Level Thirty One</source>
        <translation>Level Einunddreißig</translation>
    </message>
    <message>
        <source>Level Thirty Two</source>
        <translation>Level Zweiunddreißig</translation>
    </message>
    <message>
        <source>Level Thirty Three</source>
        <translation>Level Dreiunddreißig</translation>
    </message>
    <message>
        <source>Level Thirty Four</source>
        <translation>Level Vierunddreißig</translation>
    </message>
    <message>
        <source>Level Thirty Five</source>
        <translation>Level Fünfunddreißig</translation>
    </message>
    <message>
        <source>Level Thirty Six</source>
        <translation>Level Sechsunddreißig</translation>
    </message>
    <message>
        <source>Level Thirty Seven</source>
        <translation>Level Siebenunddreißig</translation>
    </message>
    <message>
        <source>Level Thirty Eight</source>
        <translation>Level Achtunddreißig</translation>
    </message>
    <message>
        <source>Level Thirty Nine</source>
        <translation>Level Neununddreißig</translation>
    </message>
    <message>
        <source>Level Fourty</source>
        <translation>Level Vierzig</translation>
    </message>
    <message>
        <source>Level Fourty One</source>
        <translation>Level Einundvierzig</translation>
    </message>
    <message>
        <source>Level Fourty Two</source>
        <translation>Level Zweiundvierzig</translation>
    </message>
    <message>
        <source>Level Fourty Three</source>
        <translation>Level Dreiundvierzig</translation>
    </message>
    <message>
        <source>Level Fourty Four</source>
        <translation>Level Vierundvierzig</translation>
    </message>
    <message>
        <source>Level Fourty Five</source>
        <translation>Level Fünfundvierzig</translation>
    </message>
    <message>
        <source>Level Fourty Six</source>
        <translation>Level Sechsundvierzig</translation>
    </message>
    <message>
        <source>Level Fourty Seven</source>
        <translation>Level Siebenundvierzig</translation>
    </message>
    <message>
        <source>Level Fourty Eight</source>
        <translation>Level Achtundvierzig</translation>
    </message>
    <message>
        <source>Level Fourty Nine</source>
        <translation>Level Neunundvierzig</translation>
    </message>
    <message>
        <source>Level Fifty</source>
        <translation>Level Fünfzig</translation>
    </message>
    <message>
        <source>Level Fifty One</source>
        <translation>Level Einundfünfzig</translation>
    </message>
    <message>
        <source>Level Fifty Two</source>
        <translation>Level Zweiundfünfzig</translation>
    </message>
    <message>
        <source>Level Fifty Three</source>
        <translation>Level Dreiundfünfzig</translation>
    </message>
    <message>
        <source>Level Fifty Four</source>
        <translation>Level Vierundfünfzig</translation>
    </message>
    <message>
        <source>Level Fifty Five</source>
        <translation>Level Fünfundfünfzig</translation>
    </message>
    <message>
        <source>Level Fifty Six</source>
        <translation>Level Sechsundfünfzig</translation>
    </message>
    <message>
        <source>Level Fifty Seven</source>
        <translation>Level Siebenundfünfzig</translation>
    </message>
    <message>
        <source>Level Fifty Eight</source>
        <translation>Level Achtundfünfzig</translation>
    </message>
    <message>
        <source>Level Fifty Nine</source>
        <translation>Level Neunundfünfzig</translation>
    </message>
    <message>
        <source>Level Sixty</source>
        <translation>Level Sechzig</translation>
    </message>
    <message>
        <source>Level Sixty One</source>
        <translation>Level Einundsechzig</translation>
    </message>
    <message>
        <source>Level Sixty Two</source>
        <translation>Level Zweiundsechzig</translation>
    </message>
    <message>
        <source>Level Sixty Three</source>
        <translation>Level Dreiundsechzig</translation>
    </message>
    <message>
        <source>Level Sixty Four</source>
        <translation>Level Vierundsechzig</translation>
    </message>
    <message>
        <source>Level Sixty Five</source>
        <translation>Level Fünfundsechzig</translation>
    </message>
    <message>
        <source>Level Sixty Six</source>
        <translation>Level Sechsundsechzig</translation>
    </message>
    <message>
        <source>Level Sixty Seven</source>
        <translation>Level Siebenundsechzig</translation>
    </message>
    <message>
        <source>Level Sixty Eight</source>
        <translation>Level Achtundsechzig</translation>
    </message>
    <message>
        <source>Level Sixty Nine</source>
        <translation>Level Neunundsechzig</translation>
    </message>
    <message>
        <source>Level Seventy</source>
        <translation>Level Siebzig</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You are currently playing a game. You may not modify the game settings at this time, however you may view them.</source>
        <translation>Gerade läuft ein Spiel. Die Spieleinstellungen kannst du jetzt nicht ändern, aber ansehen.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be used as the background: %2 The background stays as it was.</source>
        <translation>Das Bild „%1“ kann nicht als Hintergrund dienen: %2 Der Hintergrund bleibt, wie er war.</translation>
    </message>
    <message>
        <source>%1 could not save the settings and high scores.</source>
        <translation>%1 konnte Einstellungen und Bestenliste nicht speichern.</translation>
    </message>
    <message>
        <source>%1 could not save the settings and high scores in &quot;%2&quot;: %3.</source>
        <translation>%1 konnte Einstellungen und Bestenliste nicht in „%2“ speichern: %3.</translation>
    </message>
    <message>
        <source>Error %1
%2</source>
        <translation>Fehler %1
%2</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; holds &quot;%2&quot;, with which the game cannot be played (it takes %3 to %4). %5 uses %6 instead.</source>
        <translation>Die Einstellung „%1“ enthält „%2“, damit lässt sich nicht spielen (erlaubt sind %3 bis %4). %5 verwendet stattdessen %6.</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; holds &quot;%2&quot;, which is not a whole number from -32768 to 32767. %3 uses %4 instead.</source>
        <translation>Die Einstellung „%1“ enthält „%2“, keine ganze Zahl von -32768 bis 32767. %3 verwendet stattdessen %4.</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; holds &quot;%2&quot;, which is neither True nor False. %3 uses %4 instead.</source>
        <translation>Die Einstellung „%1“ enthält „%2“, weder True noch False. %3 verwendet stattdessen %4.</translation>
    </message>
    <message>
        <source>Error: %1 cannot find the specified background image for the game.
Please use the &apos;Custom Background&apos; menu command to select a new image.</source>
        <translation>Fehler: %1 findet das angegebene Hintergrundbild nicht.
Bitte wähle mit dem Menübefehl ‚Hintergrund wählen‘ ein neues Bild.</translation>
    </message>
    <message>
        <source>%1 cannot read the background image &quot;%2&quot;: %3
Please use the &apos;Custom Background&apos; menu command to select a new image.</source>
        <translation>%1 kann das Hintergrundbild „%2“ nicht lesen: %3
Bitte wähle mit dem Menübefehl ‚Hintergrund wählen‘ ein neues Bild.</translation>
    </message>
    <message>
        <source> You have a game in progress, do you really want to quit now?</source>
        <translation> Ein Spiel läuft noch. Willst du wirklich aufhören?</translation>
    </message>
</context>
<context>
    <name>Opening</name>
    <message>
        <source>%1 Presents</source>
        <translation>%1 präsentiert</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Bitmap Files (*.bmp);;GIF Files (*.gif);;JPEG Files (*.jpg);;Windows MetaFiles (*.wmf)</source>
        <translation>Bitmap-Dateien (*.bmp);;GIF-Dateien (*.gif);;JPEG-Dateien (*.jpg);;Windows-Metadateien (*.wmf)</translation>
    </message>
    <message>
        <source>Select Background image</source>
        <translation>Hintergrundbild wählen</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>, differs from its recording</source>
        <translation>, weicht von der Aufzeichnung ab</translation>
    </message>
    <message>
        <source>Replay of %1 (%2) - %3</source>
        <translation>Wiedergabe von %1 (%2) - %3</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>beendet</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>angehalten</translation>
    </message>
    <message>
        <source>playing</source>
        <translation>läuft</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>*** WELCOME TO %1 RULES ***</source>
        <translation>*** WILLKOMMEN BEI DEN REGELN VON %1 ***</translation>
    </message>
    <message>
        <source>The object of %1 is to accumulate points. You earn points by destroying bricks and by catching bonus chips. A brick is destroyed when you hit it with a ball or shoot it with laser fire.</source>
        <translation>Ziel von %1 ist es, Punkte zu sammeln. Punkte bekommst du, indem du Steine zerstörst und Bonus-Chips fängst. Ein Stein wird zerstört, wenn du ihn mit einem Ball triffst oder mit dem Laser abschießt.</translation>
    </message>
    <message>
        <source>There are three types of bricks: pink bricks fall after one collision with a ball or a laser, red bricks after two collisions and maroon bricks after three.</source>
        <translation>Es gibt drei Arten von Steinen: Rosa Steine fallen nach einem Treffer von Ball oder Laser, rote nach zwei Treffern und braune nach drei.</translation>
    </message>
    <message>
        <source>If your ball hits the paddle more than 10 times, the bricks will fall a short distance with every subsequent paddle collision. This is reset at the end of a level or when you lose the ball.</source>
        <translation>Trifft dein Ball den Schläger mehr als 10 Mal, rücken die Steine mit jedem weiteren Schlägertreffer ein Stück nach unten. Das wird am Ende eines Levels oder beim Verlust des Balls zurückgesetzt.</translation>
    </message>
    <message>
        <source>Some bricks contain bonus chips. Hitting such a brick releases its bonus chip, which falls toward your paddle with a label telling what it holds. Catch it with your paddle and its contents are yours.</source>
        <translation>Manche Steine enthalten Bonus-Chips. Triffst du so einen Stein, fällt sein Bonus-Chip zu deinem Schläger herab, mit einer Aufschrift, die verrät, was er enthält. Fang ihn mit dem Schläger, und sein Inhalt gehört dir.</translation>
    </message>
    <message>
        <source>Not all bonus chips are desirable. Some are only there to distract you and some change the way the ball moves, but every chip you catch earns you points, which leads us to how %1 scores points.</source>
        <translation>Nicht jeder Bonus-Chip ist erwünscht. Manche sollen dich nur ablenken, andere ändern, wie sich der Ball bewegt, aber jeder gefangene Chip bringt Punkte. Das führt uns dazu, wie %1 Punkte zählt.</translation>
    </message>
    <message>
        <source>*** Scoring ***</source>
        <translation>*** Punkte ***</translation>
    </message>
    <message>
        <source>Every time the ball collides with a brick you earn %1 points. Every time you catch a falling bonus with your paddle you are awarded %2 points. Finally, when you hit a brick with a laser you are awarded %3 points.</source>
        <translation>Jedes Mal, wenn der Ball einen Stein trifft, bekommst du %1 Punkte. Jeder mit dem Schläger gefangene Bonus-Chip bringt %2 Punkte. Und triffst du einen Stein mit dem Laser, bekommst du %3 Punkte.</translation>
    </message>
    <message>
        <source>If you catch a bonus chip labeled &apos;Fast&apos;, &apos;Reverse&apos; or &apos;Narrow Paddle&apos;, all point values are doubled. Doubled scoring lasts until a new level starts, you leave &apos;Reverse&apos; mode, the paddle widens or the ball slows, and it stays in effect as long as any one of the three modes is on.</source>
        <translation>Fängst du einen Bonus-Chip ‚Flink‘, ‚Verkehrt‘ oder ‚Schmal‘, zählen alle Punkte doppelt. Das gilt, bis ein neues Level beginnt, der Modus ‚Verkehrt‘ endet, der Schläger breiter oder der Ball langsamer wird, und so lange, wie einer der drei Modi aktiv ist.</translation>
    </message>
    <message>
        <source>*** Bonus Chips ***</source>
        <translation>*** Bonus-Chips ***</translation>
    </message>
    <message>
        <source>You will see the following bonus chips as you play %1:</source>
        <translation>Beim Spielen von %1 begegnen dir diese Bonus-Chips:</translation>
    </message>
    <message>
        <source>+1 Life: You get one more life.</source>
        <translation>+Leben: Du bekommst ein Leben mehr.</translation>
    </message>
    <message>
        <source>+2 Paddle Hits: You get two more paddle collisions before the bricks start to drop.</source>
        <translation>+2 Treffer: Du hast zwei Schlägertreffer mehr, bevor die Steine sinken.</translation>
    </message>
    <message>
        <source>-5 Paddle Hits: You get five fewer paddle collisions before the bricks start to drop.</source>
        <translation>-5 Treffer: Du hast fünf Schlägertreffer weniger, bevor die Steine sinken.</translation>
    </message>
    <message>
        <source>+10 Laser Shots: You get ten more lasers. Try to save them for the harder levels later in the game.</source>
        <translation>+10 Laserschüsse: Du bekommst zehn Laser mehr. Heb sie dir für die schwereren Level später auf.</translation>
    </message>
    <message>
        <source>15 Sec Invulnerability: For 15 seconds your balls bounce off all four sides of the field, even when a new level starts in the meantime.</source>
        <translation>15 s Unverwundbar: 15 Sekunden lang prallen deine Bälle an allen vier Seiten des Felds ab, auch wenn inzwischen ein neues Level beginnt.</translation>
    </message>
    <message>
        <source>Darkness: The playing field goes black for one second.</source>
        <translation>Dunkelheit: Das Spielfeld wird eine Sekunde lang schwarz.</translation>
    </message>
    <message>
        <source>Drop Bricks: The bricks drop a notch, but never lower than about three quarters of the way down the field.</source>
        <translation>Steine tiefer: Die Steine rücken eine Stufe tiefer, aber nie tiefer als etwa drei Viertel des Felds.</translation>
    </message>
    <message>
        <source>Fast: The ball speeds up, and all points are doubled.</source>
        <translation>Flink: Der Ball wird schneller, und alle Punkte zählen doppelt.</translation>
    </message>
    <message>
        <source>Multiple Balls: The ball clones itself several times, and every ball scores points.</source>
        <translation>Mehrere Bälle: Der Ball vervielfacht sich, und jeder Ball bringt Punkte.</translation>
    </message>
    <message>
        <source>Mystery: You only find out what this chip holds when you catch it.</source>
        <translation>Rätsel: Was dieser Chip enthält, erfährst du erst, wenn du ihn fängst.</translation>
    </message>
    <message>
        <source>Narrow Paddle: Your paddle becomes narrower until you catch a Wide Paddle chip, lose the ball or reach the next level. All points are doubled meanwhile.</source>
        <translation>Schmal: Dein Schläger wird schmaler, bis du einen Chip ‚Breit‘ fängst, den Ball verlierst oder das nächste Level erreichst. Solange zählen alle Punkte doppelt.</translation>
    </message>
    <message>
        <source>Reverse: The paddle controls are reversed until you catch any other chip, lose the ball or reach the next level. All points are doubled meanwhile.</source>
        <translation>Verkehrt: Die Schlägersteuerung ist vertauscht, bis du einen anderen Chip fängst, den Ball verlierst oder das nächste Level erreichst. Solange zählen alle Punkte doppelt.</translation>
    </message>
    <message>
        <source>Raise Bricks: The bricks rise a notch, but never above the top of the field. Two raises make up for one drop.</source>
        <translation>Steine höher: Die Steine rücken eine Stufe höher, aber nie über den oberen Rand. Zweimal höher gleicht einmal tiefer aus.</translation>
    </message>
    <message>
        <source>Slow: The ball slows down for a short while and then speeds up again.</source>
        <translation>Träge: Der Ball wird kurz langsamer und dann wieder schneller.</translation>
    </message>
    <message>
        <source>Super Ball: Every brick falls at its first collision and scores the full points of all its hits, and the ball turns red. It ends after 20 seconds, when you lose the ball or at the end of the level.</source>
        <translation>Superball: Jeder Stein fällt beim ersten Treffer und bringt die vollen Punkte all seiner Treffer, und der Ball wird rot. Das endet nach 20 Sekunden, wenn du den Ball verlierst oder am Ende des Levels.</translation>
    </message>
    <message>
        <source>Wide Paddle: Your paddle becomes wider.</source>
        <translation>Breit: Dein Schläger wird breiter.</translation>
    </message>
    <message>
        <source>Wrap Paddle: Your paddle wraps around from one side of the field to the other.</source>
        <translation>Durchlauf: Dein Schläger läuft von einer Seite des Felds zur anderen durch.</translation>
    </message>
    <message>
        <source>There are three stackable bonus chips; &apos;+10 Laser Shots&apos;, &apos;+2 Paddle Hits&apos; and &apos;+1 Life&apos; add up without limit. The other chips do not: a second Super Ball chip does not extend the 20 seconds, and a second Wide Paddle chip does not make the paddle any wider.</source>
        <translation>Drei Bonus-Chips summieren sich: ‚+10 Laserschüsse‘, ‚+2 Treffer‘ und ‚+Leben‘ zählen ohne Grenze zusammen. Die anderen nicht: Ein zweiter Superball-Chip verlängert die 20 Sekunden nicht, und ein zweiter Chip ‚Breit‘ macht den Schläger nicht noch breiter.</translation>
    </message>
    <message>
        <source>*** Aiming the Ball ***</source>
        <translation>*** Den Ball lenken ***</translation>
    </message>
    <message>
        <source>You can aim the ball using the keyboard or the paddle. Keyboard aiming is the default; to switch methods, open the &apos;Key Mapping&apos; dialog from the &apos;Options&apos; menu.</source>
        <translation>Du kannst den Ball mit der Tastatur oder mit dem Schläger lenken. Standard ist die Tastatur; umstellen kannst du das im Dialog ‚Tastenbelegung‘ im Menü ‚Optionen‘.</translation>
    </message>
    <message>
        <source>To use the aiming keys, press and release an aiming key before the ball reaches the paddle. The collision that follows an &apos;up&apos; aim is always a &apos;Random&apos; aim.</source>
        <translation>Drück eine Zieltaste und lass sie los, bevor der Ball den Schläger erreicht. Auf einen Schuss ‚nach oben‘ folgt immer ein ‚zufälliger‘.</translation>
    </message>
    <message>
        <source>To aim using the paddle, let the ball meet the paddle where you want it to go: the nearer the centre, the straighter up it goes, and the nearer an end, the further it goes toward that side. Because paddle aiming is more accurate, every other collision is a &apos;Random&apos; aim.</source>
        <translation>Zum Lenken mit dem Schläger lass den Ball dort auftreffen, wohin er soll: Je näher an der Mitte, desto gerader fliegt er nach oben, je näher an einem Ende, desto weiter zu dieser Seite. Weil das genauer ist, wird jeder zweite Treffer ‚zufällig‘.</translation>
    </message>
    <message>
        <source>If you use the &apos;Random&apos; aiming key, not only is the direction of the ball unpredictable but so is the ball&apos;s speed.</source>
        <translation>Mit der Taste ‚Zufällig‘ sind Richtung und Geschwindigkeit des Balls unvorhersehbar.</translation>
    </message>
    <message>
        <source>*** Ball Speed ***</source>
        <translation>*** Ballgeschwindigkeit ***</translation>
    </message>
    <message>
        <source>By default, the speed of the ball will gradually increase during each level. Random aims change the speed too, so with paddle aiming the speed changes at every other collision.</source>
        <translation>Normalerweise wird der Ball in jedem Level nach und nach schneller. Zufällige Schüsse ändern das Tempo ebenfalls, beim Lenken mit dem Schläger also bei jedem zweiten Treffer.</translation>
    </message>
    <message>
        <source>If the ball speed increases as a result of a random aiming, your points are not doubled. On the other hand, a random slow-down while you are in &apos;Fast&apos; mode keeps your points doubled, which you can use to your advantage.</source>
        <translation>Wird der Ball durch einen zufälligen Schuss schneller, zählen deine Punkte nicht doppelt. Wird er dagegen im Modus ‚Flink‘ zufällig langsamer, bleiben die Punkte verdoppelt. Das kannst du dir zunutze machen.</translation>
    </message>
    <message>
        <source>Because the ball speed changes with random aiming, you can use a random aim to try to bring down a ball speed that has become hard to handle.</source>
        <translation>Weil zufällige Schüsse das Tempo ändern, kannst du mit ihnen versuchen, einen zu schnell gewordenen Ball zu bremsen.</translation>
    </message>
    <message>
        <source>Questions? Please see the &apos;About&apos; dialog for support and other contact information. I hope you enjoy the game! Good luck!</source>
        <translation>Fragen? Hilfe und Kontakt findest du im Dialog ‚Über‘. Viel Spaß mit dem Spiel! Viel Glück!</translation>
    </message>
</context>
<context>
    <name>RulesDialog</name>
    <message>
        <source>%1 Rules and Game Tips</source>
        <translation>%1 Regeln und Spieltipps</translation>
    </message>
    <message>
        <source>&amp;Cool Dude</source>
        <translation>&amp;Cool</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Starting level: </source>
        <translation>Start-Level: </translation>
    </message>
    <message>
        <source>Starting ball speed: </source>
        <translation>Ballgeschwindigkeit zu Beginn: </translation>
    </message>
    <message>
        <source>Bonus falling speed: </source>
        <translation>Fallgeschwindigkeit der Chips: </translation>
    </message>
    <message>
        <source>Starting number of lives: </source>
        <translation>Leben zu Beginn: </translation>
    </message>
    <message>
        <source>Starting number of lasers: </source>
        <translation>Laser zu Beginn: </translation>
    </message>
    <message>
        <source>Odds of receiving a bonus: 1 in</source>
        <translation>Chance auf einen Bonus: 1 zu</translation>
    </message>
    <message>
        <source>Paddle collisions before bricks drop: </source>
        <translation>Schlägertreffer, bis Steine sinken: </translation>
    </message>
    <message>
        <source>%1 Settings</source>
        <translation>%1 Einstellungen</translation>
    </message>
    <message>
        <source>Game Settings</source>
        <translation>Spieleinstellungen</translation>
    </message>
    <message>
        <source>&amp;Ball speed increases during game play</source>
        <translation>&amp;Ball wird im Spiel schneller</translation>
    </message>
    <message>
        <source>&amp;Show all informational dialogs</source>
        <translation>Alle &amp;Hinweise wieder zeigen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Score: %1</source>
        <translation>Punkte: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Level: %1</translation>
    </message>
    <message>
        <source>Lasers Remaining: %1</source>
        <translation>Laser übrig: %1</translation>
    </message>
    <message>
        <source>Lives Remaining: %1</source>
        <translation>Leben übrig: %1</translation>
    </message>
    <message>
        <source>Collisions Remaining: %1</source>
        <translation>Treffer übrig: %1</translation>
    </message>
    <message>
        <source>Wrap: On</source>
        <translation>Durchlauf: An</translation>
    </message>
    <message>
        <source>Wrap: Off</source>
        <translation>Durchlauf: Aus</translation>
    </message>
    <message>
        <source>Reverse: On</source>
        <translation>Verkehrt: An</translation>
    </message>
    <message>
        <source>Reverse: Off</source>
        <translation>Verkehrt: Aus</translation>
    </message>
    <message>
        <source>Invulnerabilty: On</source>
        <translation>Unverwundbar: An</translation>
    </message>
    <message>
        <source>Invulnerability: Off</source>
        <translation>Unverwundbar: Aus</translation>
    </message>
    <message>
        <source>Scoring: Doubled</source>
        <translation>Wertung: Doppelt</translation>
    </message>
    <message>
        <source>Scoring: Normal</source>
        <translation>Wertung: Normal</translation>
    </message>
    <message>
        <source>Game mode: Default</source>
        <translation>Modus: Standard</translation>
    </message>
    <message>
        <source>Game mode: Custom</source>
        <translation>Modus: Angepasst</translation>
    </message>
    <message>
        <source>Game mode: Demo</source>
        <translation>Modus: Demo</translation>
    </message>
    <message>
        <source>Game mode: Invulnerable</source>
        <translation>Modus: Unverwundbar</translation>
    </message>
</context>
<context>
    <name>SubmitScoreDialog</name>
    <message>
        <source>This copy of Quorvel was built without an address for high scores, so it cannot send your score. Whoever builds the game sets the address with the CMake setting QUORVEL_SUBMISSION_ADDRESS, for example: cmake -DQUORVEL_SUBMISSION_ADDRESS=scores@example.org</source>
        <translation>Dieses Quorvel wurde ohne Adresse für Rekorde gebaut und kann deine Punktzahl daher nicht senden. Wer das Spiel baut, setzt die Adresse mit der CMake-Einstellung QUORVEL_SUBMISSION_ADDRESS, zum Beispiel: cmake -DQUORVEL_SUBMISSION_ADDRESS=scores@example.org</translation>
    </message>
    <message>
        <source>Please verify the information below. After making any changes click on the &apos;Submit&apos; command button. This will e-mail the high score data to %1 for posting on the %2 High Score Web Page. At a minimum, please include your name and score. Note that you must meet the minimum required score before it will be posted to the web. The minimum score is posted on the website. Click on &apos;Cancel&apos; to cancel this operation.</source>
        <translation>Bitte prüfe die Angaben unten und klicke danach auf ‚Einsenden‘. Dann geht dein Rekord per E-Mail an %1 und erscheint in der Bestenliste von %2 im Web. Gib mindestens Namen und Punktzahl an. Veröffentlicht wird nur, wer die Mindestpunktzahl erreicht; sie steht auf der Webseite. ‚Abbrechen‘ bricht den Vorgang ab.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Gib deinen Namen ein</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>Enter your high score</source>
        <translation>Gib deinen Rekord ein</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>Home Town:</source>
        <translation>Wohnort:</translation>
    </message>
    <message>
        <source>Enter your home town</source>
        <translation>Gib deinen Wohnort ein</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Staat:</translation>
    </message>
    <message>
        <source>Select your state</source>
        <translation>Wähle deinen Staat</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Enter your Country</source>
        <translation>Gib dein Land ein</translation>
    </message>
    <message>
        <source>Your listing will look like:</source>
        <translation>So sieht dein Eintrag aus:</translation>
    </message>
    <message>
        <source>Sample listing</source>
        <translation>Beispieleintrag</translation>
    </message>
    <message>
        <source>Additional comments for %1:</source>
        <translation>Weitere Anmerkungen für %1:</translation>
    </message>
    <message>
        <source>Place additional information you want to send to %1 here</source>
        <translation>Hier kannst du weitere Informationen für %1 eintragen</translation>
    </message>
    <message>
        <source>&amp;Submit</source>
        <translation>&amp;Einsenden</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>UserNameDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>This copy of Quorvel was built without the address of a high score web site, so there is no page to open. Whoever builds the game sets the address with the CMake setting QUORVEL_HIGH_SCORE_PAGE_ADDRESS, for example: cmake -DQUORVEL_HIGH_SCORE_PAGE_ADDRESS=https://example.org/QuorvelHighScores.htm</source>
        <translation>Dieses Quorvel wurde ohne Adresse einer Bestenliste im Web gebaut, es gibt also keine Seite zum Öffnen. Wer das Spiel baut, setzt die Adresse mit der CMake-Einstellung QUORVEL_HIGH_SCORE_PAGE_ADDRESS, zum Beispiel: cmake -DQUORVEL_HIGH_SCORE_PAGE_ADDRESS=https://example.org/QuorvelHighScores.htm</translation>
    </message>
    <message>
        <source>Unable to find default web Browser</source>
        <translation>Kein Standard-Webbrowser gefunden</translation>
    </message>
    <message>
        <source>Unable to open web page &apos;%1&apos;.</source>
        <translation>Die Webseite ‚%1‘ lässt sich nicht öffnen.</translation>
    </message>
</context>
<context>
    <name>quorvel::HighScoresDialog</name>
    <message>
        <source>Double-click to watch the game that made this score (Ctrl+W)</source>
        <translation>Doppelklick zeigt das Spiel zu dieser Punktzahl (Strg+W)</translation>
    </message>
    <message>
        <source>No game to watch: this score was made before games were recorded</source>
        <translation>Kein Spiel zum Ansehen: Die Punktzahl ist älter als die Spielaufzeichnung</translation>
    </message>
    <message>
        <source>No game to watch: the recording of this game is gone</source>
        <translation>Kein Spiel zum Ansehen: Die Aufzeichnung fehlt</translation>
    </message>
    <message>
        <source>Watch Game</source>
        <translation>Spiel ansehen</translation>
    </message>
</context>
<context>
    <name>quorvel::SubmitScoreDialog</name>
    <message>
        <source>The recording of the game was not attached (the desktop has no xdg-email); it is %1.</source>
        <translation>Die Aufzeichnung des Spiels wurde nicht angehängt (der Desktop hat kein xdg-email); sie liegt in %1.</translation>
    </message>
</context>
</TS>
