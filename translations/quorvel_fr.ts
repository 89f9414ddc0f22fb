<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>About</name>
    <message>
        <source>%1 version %2 is made by the %1 team as a free game for the Linux desktop. Questions, comments, error reports and suggestions are welcome through the project&apos;s issue tracker.</source>
        <translation>%1 version %2 est développé par l&apos;équipe %1, jeu libre pour le bureau Linux. Questions, remarques, rapports d&apos;erreur et suggestions sont les bienvenus sur le gestionnaire de tickets du projet.</translation>
    </message>
    <message>
        <source>This session has lasted %1 minutes.Thanks for playing!</source>
        <translation>Cette session dure depuis %1 minutes.Merci d&apos;avoir joué !</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>&amp;Cool Dude</source>
        <translation>&amp;Génial</translation>
    </message>
</context>
<context>
    <name>Bonus</name>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Multi Balls</source>
        <translation>Multi-balles</translation>
    </message>
    <message>
        <source>Paddle Reversed
(all points are now worth double)</source>
        <translation>Raquette inversée
(tous les points comptent double)</translation>
    </message>
    <message>
        <source>Additional Life Received</source>
        <translation>Vie supplémentaire</translation>
    </message>
    <message>
        <source>Fifteen seconds of Invulnerability</source>
        <translation>Quinze secondes d&apos;invulnérabilité</translation>
    </message>
    <message>
        <source>Wide Paddle</source>
        <translation>Raquette large</translation>
    </message>
    <message>
        <source>Ten Laser Shots Received</source>
        <translation>Dix tirs laser reçus</translation>
    </message>
    <message>
        <source>Fast
(all points are now worth double)</source>
        <translation>Vite
(tous les points comptent double)</translation>
    </message>
    <message>
        <source>Narrow Paddle
(all points are now worth double)</source>
        <translation>Raquette étroite
(tous les points comptent double)</translation>
    </message>
    <message>
        <source>Wrap Paddle</source>
        <translation>Raquette traversante</translation>
    </message>
    <message>
        <source>Drop Bricks</source>
        <translation>Briques descendues</translation>
    </message>
    <message>
        <source>Raise Bricks</source>
        <translation>Briques remontées</translation>
    </message>
    <message>
        <source>Super Ball Mode</source>
        <translation>Mode Super balle</translation>
    </message>
    <message>
        <source>Two Paddle Hits Gained</source>
        <translation>Deux coups de raquette gagnés</translation>
    </message>
    <message>
        <source>Five Paddle Hits Lost</source>
        <translation>Cinq coups de raquette perdus</translation>
    </message>
    <message>
        <source>End Double Points Mode</source>
        <translation>Fin des points doublés</translation>
    </message>
    <message>
        <source>End Super Ball Mode</source>
        <translation>Fin du mode Super balle</translation>
    </message>
    <message>
        <source>End Invulnerability Mode</source>
        <translation>Fin de l&apos;invulnérabilité</translation>
    </message>
</context>
<context>
    <name>ChipNames</name>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Multiple Balls</source>
        <translation>Multi-balles</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Inversée</translation>
    </message>
    <message>
        <source>+1 Life</source>
        <translation>+1 vie</translation>
    </message>
    <message>
        <source>15 Sec Invulnerability</source>
        <translation>15 s invulnérable</translation>
    </message>
    <message>
        <source>Wide Paddle</source>
        <translation>Raquette large</translation>
    </message>
    <message>
        <source>+10 Laser Shots</source>
        <translation>+10 tirs laser</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Vite</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>Obscurité</translation>
    </message>
    <message>
        <source>Narrow Paddle</source>
        <translation>Raquette étroite</translation>
    </message>
    <message>
        <source>Wrap Paddle</source>
        <translation>Traversante</translation>
    </message>
    <message>
        <source>Drop Bricks</source>
        <translation>Descente</translation>
    </message>
    <message>
        <source>Raise Bricks</source>
        <translation>Remontée</translation>
    </message>
    <message>
        <source>Super Ball</source>
        <translation>Super balle</translation>
    </message>
    <message>
        <source>+2 Paddle Hits</source>
        <translation>+2 coups</translation>
    </message>
    <message>
        <source>-5 Paddle Hits</source>
        <translation>-5 coups</translation>
    </message>
    <message>
        <source>Mystery</source>
        <translation>Mystère</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>%1 cannot find its data files (sounds and pictures).
</source>
        <translation>%1 ne trouve pas ses fichiers de données (sons et images).
</translation>
    </message>
    <message>
        <source>%1 cannot find these data files:
%2
</source>
        <translation>%1 ne trouve pas ces fichiers de données :
%2
</translation>
    </message>
    <message>
        <source>
Looked in:
</source>
        <translation>
Cherché dans :
</translation>
    </message>
    <message>
        <source>
Looked in, in this order:
</source>
        <translation>
Cherché dans, dans cet ordre :
</translation>
    </message>
    <message>
        <source>
The game goes on with its built-in pictures in place of the missing ones and without the missing sounds.</source>
        <translation>
Le jeu continue avec ses images intégrées à la place de celles qui manquent, et sans les sons manquants.</translation>
    </message>
</context>
<context>
    <name>FieldWidget</name>
    <message>
        <source>One Second of Darkness</source>
        <translation>Une seconde d&apos;obscurité</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jouer</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pa&amp;use</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <translation>Repre&amp;ndre</translation>
    </message>
    <message>
        <source>Next Le&amp;vel</source>
        <translation>&amp;Niveau suivant</translation>
    </message>
    <message>
        <source>&amp;Next Life</source>
        <translation>&amp;Vie suivante</translation>
    </message>
    <message>
        <source>Level %1 Complete!</source>
        <translation>Niveau %1 terminé !</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>R&amp;éinitialiser</translation>
    </message>
    <message>
        <source>Click &apos;Next Level&apos; or press &apos;Enter&apos; to continue.</source>
        <translation>Cliquez sur « Niveau suivant » ou appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>Click &apos;Next Life&apos; or press &apos;Enter&apos; to continue.</source>
        <translation>Cliquez sur « Vie suivante » ou appuyez sur Entrée.</translation>
    </message>
    <message>
        <source>&amp;Invulnerable Mode</source>
        <translation>Mode &amp;invulnérable</translation>
    </message>
    <message>
        <source>Demo &amp;Mode</source>
        <translation>Mode &amp;démo</translation>
    </message>
    <message>
        <source>C&amp;ustomize Background...</source>
        <translation>&amp;Changer le fond...</translation>
    </message>
    <message>
        <source>Play &amp;Sounds</source>
        <translation>&amp;Sons</translation>
    </message>
    <message>
        <source>&amp;Key Mapping...</source>
        <translation>&amp;Touches...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Paramètres...</translation>
    </message>
    <message>
        <source>&amp;Clear High Scores</source>
        <translation>&amp;Effacer les records</translation>
    </message>
    <message>
        <source>&amp;View High Scores...</source>
        <translation>&amp;Voir les records...</translation>
    </message>
    <message>
        <source>Visit the &amp;High Score Web Site...</source>
        <translation>Site &amp;web des records...</translation>
    </message>
    <message>
        <source>R&amp;ules...</source>
        <translation>&amp;Règles...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Records</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>GameDialogs</name>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>Continuer ?</translation>
    </message>
    <message>
        <source>Congratulations! You have made it through all 70 prelevels! All levels from this point forward will be computer generated. Would you like to continue? </source>
        <translation>Bravo ! Vous avez franchi les 70 niveaux conçus ! Tous les niveaux suivants seront créés par l&apos;ordinateur. Voulez-vous continuer ? </translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>This high score record could not be read, so the default entry takes its place: %1</source>
        <translation>Ce record n&apos;a pas pu être lu, l&apos;entrée par défaut le remplace : %1</translation>
    </message>
    <message>
        <source>These high score records could not be read, so the default entry takes their place: %1</source>
        <translation>Ces records n&apos;ont pas pu être lus, l&apos;entrée par défaut les remplace : %1</translation>
    </message>
    <message>
        <source>%1 High Scores</source>
        <translation>Records de %1</translation>
    </message>
    <message>
        <source>High score submission for %1</source>
        <translation>Envoi d&apos;un record de %1</translation>
    </message>
    <message>
        <source>Sorry, but the score you have entered is greater than the highest valid score attained so far in this game. According to the High Score Table, the highest score attained using the default settings is &apos;%1&apos;. Please enter a valid score.</source>
        <translation>Désolé, le score saisi dépasse le meilleur score valide obtenu dans ce jeu. D&apos;après le tableau des records, le meilleur score avec les paramètres par défaut est « %1 ». Veuillez saisir un score valide.</translation>
    </message>
    <message>
        <source>Sorry, but there was an error attempting to access your e-mail messaging system. %1 cannot access all email systems. Please send your score through regular email to %2. Be sure to include your name, score, and any other information you want to share.</source>
        <translation>Désolé, une erreur est survenue en accédant à votre messagerie. %1 ne peut pas utiliser toutes les messageries. Envoyez votre score par un courriel normal à %2, avec votre nom, votre score et tout ce que vous voulez partager.</translation>
    </message>
    <message>
        <source>Enter Your Player Name!</source>
        <translation>Entrez votre nom de joueur !</translation>
    </message>
    <message>
        <source>You have achieved a high score!

Enter your name below to be inducted into the high score hall of fame!</source>
        <translation>Vous avez réalisé un record !

Entrez votre nom ci-dessous pour entrer au panthéon des records !</translation>
    </message>
    <message>
        <source>Sorry but your player name may not contain commas (&apos;,&apos;). Please enter another name.</source>
        <translation>Désolé, votre nom de joueur ne peut pas contenir de virgule (« , »). Entrez un autre nom.</translation>
    </message>
    <message>
        <source>This will clear all high scores, are you sure?</source>
        <translation>Tous les records seront effacés. Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>There are no valid scores in the High Score Table. They all appear to have been attained after customizing the scoring. The &apos;Submit&apos; command button will be disabled.</source>
        <translation>Le tableau ne contient aucun record valide : tous semblent avoir été obtenus avec des paramètres modifiés. Le bouton « Envoyer » sera désactivé.</translation>
    </message>
    <message>
        <source>The message has been successfully placed in your out box.</source>
        <translation>Le message a bien été placé dans votre boîte d&apos;envoi.</translation>
    </message>
</context>
<context>
    <name>HighScoresDialog</name>
    <message>
        <source>* Score was attained without using default settings</source>
        <translation>* Score obtenu sans les paramètres par défaut</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Close this dialog</source>
        <translation>Fermer cette fenêtre</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Clear all high scores</source>
        <translation>Effacer tous les records</translation>
    </message>
    <message>
        <source>&amp;Submit</source>
        <translation>E&amp;nvoyer</translation>
    </message>
    <message>
        <source>Submit a score to the High Score website</source>
        <translation>Envoyer un score au site des records</translation>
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
Le saviez-vous ?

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
        <translation>Touches de visée :
« %1 » - renvoie la balle à gauche
« %2 » - renvoie la balle vers le haut
« %3 » - renvoie la balle à droite
« %4 » - direction et vitesse au hasard
« %5 » - tire au laser</translation>
    </message>
    <message>
        <source>* Destroy Bricks using Balls and Laser Fire!
* Catch falling bonus chips to earn extra
   points and skills
* Avoid bonus chips containing negative effects
* Submit your best scores to the high score
   web site!
</source>
        <translation>* Détruisez les briques avec balles et laser !
* Attrapez les bonus qui tombent pour gagner
   points et pouvoirs
* Évitez les bonus aux effets néfastes
* Envoyez vos meilleurs scores au site
   des records !
</translation>
    </message>
    <message>
        <source>To use %1</source>
        <translation>Pour utiliser les %1</translation>
    </message>
    <message>
        <source>* You can use either the mouse or the
    keyboard to control the paddle</source>
        <translation>* Vous pouvez diriger la raquette
    à la souris ou au clavier</translation>
    </message>
    <message>
        <source>* You can customize many of the game
    features using the Settings dialog</source>
        <translation>* La fenêtre Paramètres permet de régler
    bien des aspects du jeu</translation>
    </message>
    <message>
        <source>
Did you know?

* You can submit high scores to the high
    score web site</source>
        <translation>
Le saviez-vous ?

* Vous pouvez envoyer vos records
    au site des records</translation>
    </message>
    <message>
        <source>
Fun filled facts:

* There are %1 different bonus chips
</source>
        <translation>
Le saviez-vous ?

* Il existe %1 bonus différents
</translation>
    </message>
    <message>
        <source>
Fun filled facts:

* There are %1 pre-designed rounds in the game.
   Can you complete them all?</source>
        <translation>
Le saviez-vous ?

* Le jeu compte %1 niveaux conçus.
   Les finirez-vous tous ?</translation>
    </message>
    <message>
        <source>
Did you know?

* Upon completion of the pre-designed
    levels, you can continue to play indefinitely
    using computer generated levels!</source>
        <translation>
Le saviez-vous ?

* Après les niveaux conçus, vous pouvez
    jouer sans fin sur des niveaux
    créés par l&apos;ordinateur !</translation>
    </message>
    <message>
        <source>
There are three types of bricks:

* Pink Bricks - Are destroyed with 1 hit
* Red Bricks - Are destroyed with 2 hits
* Maroon Bricks - Are destroyed with 3 hits
</source>
        <translation>
Il y a trois sortes de briques :

* Briques roses - détruites en 1 coup
* Briques rouges - détruites en 2 coups
* Briques bordeaux - détruites en 3 coups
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
Le saviez-vous ?

  Vous pouvez tirer au laser à la souris !
  Quand vous jouez à la souris, un clic
  gauche tire un laser.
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
Les points de %1 : vous gagnez

* %2 points par tir laser réussi
* %3 points par brique touchée
* %4 points par bonus attrapé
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
Tous les points comptent double si :

* vous attrapez un bonus « Vite »
* vous attrapez un bonus « Raquette étroite »
* vous attrapez un bonus « Inversée »
</translation>
    </message>
    <message>
        <source>* You can remap the keys used for aiming
    and launching the lasers</source>
        <translation>* Vous pouvez changer les touches
    de visée et de tir laser</translation>
    </message>
    <message>
        <source>* You can sort the High Score list by
    clicking on the column header</source>
        <translation>* Un clic sur un en-tête de colonne
    trie le tableau des records</translation>
    </message>
    <message>
        <source>* You can aim the ball using the paddle?
    Read the rules for details</source>
        <translation>* Vous pouvez viser avec la raquette !
    Les règles expliquent comment</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>You can move the paddle using the keyboard or the mouse. You can switch between these two methods by opening the &apos;Key Mapping&apos; dialog found under the &apos;Options&apos; menu.

You may also remap which keys drive the mouse or how sensitive your paddle movement is. When using the mouse you must keep the mouse pointer within the &apos;mouse area&apos;.

You can turn on or off mouse area guides from the &apos;Key Mapping&apos; dialog.</source>
        <translation>Vous déplacez la raquette au clavier ou à la souris. Vous changez de méthode dans la fenêtre « Touches » du menu « Options ».

Vous pouvez aussi y changer les touches et la vitesse de la raquette. À la souris, gardez le pointeur dans la « zone de la souris ».

La ligne de la zone de la souris s&apos;active ou se masque dans la fenêtre « Touches ».</translation>
    </message>
    <message>
        <source>The options dialog allows you to modify many aspects of game play. If you make changes to the &apos;Game Settings&apos; section, your scores will not be eligible for the High Score web site. Clicking on the &apos;Default&apos; command button will reset all settings to their original value making your scores again eligible or submission.</source>
        <translation>La fenêtre des paramètres règle bien des aspects du jeu. Si vous changez la partie « Paramètres du jeu », vos scores ne compteront plus pour le site des records. Le bouton « Défaut » rétablit les valeurs d&apos;origine, et vos scores comptent à nouveau.</translation>
    </message>
    <message>
        <source>The Key Mapping dialog allows you to modify which keys control ball reflection, paddle movement and firing lasers. The &apos;Default&apos; command button will return these  settings to their original values.</source>
        <translation>La fenêtre des touches choisit les touches qui renvoient la balle, déplacent la raquette et tirent au laser. Le bouton « Défaut » rétablit les touches d&apos;origine.</translation>
    </message>
    <message>
        <source>The following dialog allows you to easily change the background image to one of your choosing. It is recommended that you select an image which is about 950 x 650 pixels.</source>
        <translation>La fenêtre suivante vous laisse choisir votre image de fond. Une image d&apos;environ 950 x 650 pixels convient le mieux.</translation>
    </message>
    <message>
        <source>The game is currently not using default settings. High scores attained using these settings will not be eligible for the high score web site. To return the game to it&apos;s default settings, open the &apos;Settings&apos; dialog from the &apos;Options&apos; menu.</source>
        <translation>Le jeu n&apos;utilise pas les paramètres par défaut. Les records obtenus ainsi ne comptent pas pour le site des records. Pour revenir aux paramètres par défaut, ouvrez « Paramètres » dans le menu « Options ».</translation>
    </message>
    <message>
        <source>Have you ever wondered how the scoring in %4 works? Well wonder no more! Here are the details:

Every time the ball collides with a brick you earn %1 points. Every time you catch a falling bonus with your paddle you are awarded %2 points. Finally, when you hit a brick with a laser you are awarded %3 points.

When you are using a &apos;Narrow&apos; paddle, playing in &apos;Fast&apos; mode or playing with your paddle in &apos;Reverse&apos;, all points are doubled. When a new level is started, you leave &apos;Reverse&apos; mode, the paddle widens or the ball slows, point scoring can return to normal. As long as any one of the three modes is enabled doubled scoring will remain in effect.</source>
        <translation>Comment se comptent les points dans %4 ? Voici tout :

Chaque fois que la balle touche une brique, vous gagnez %1 points. Chaque bonus attrapé avec la raquette rapporte %2 points. Enfin, une brique touchée au laser rapporte %3 points.

Avec une raquette « Raquette étroite », en mode « Vite » ou avec la raquette « Inversée », tous les points comptent double. Au début d&apos;un niveau, à la fin du mode « Inversée », quand la raquette s&apos;élargit ou que la balle ralentit, le compte peut redevenir normal. Tant qu&apos;un des trois modes est actif, les points restent doublés.</translation>
    </message>
    <message>
        <source>%1 Info</source>
        <translation>%1 – Information</translation>
    </message>
    <message>
        <source>&amp;Do not show this dialog in the future</source>
        <translation>&amp;Ne plus afficher cette fenêtre</translation>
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
        <translation>Raquette à gauche</translation>
    </message>
    <message>
        <source>Move Paddle Right</source>
        <translation>Raquette à droite</translation>
    </message>
    <message>
        <source>Fire Laser</source>
        <translation>Tir laser</translation>
    </message>
    <message>
        <source>Aim Left</source>
        <translation>Viser à gauche</translation>
    </message>
    <message>
        <source>Aim Right</source>
        <translation>Viser à droite</translation>
    </message>
    <message>
        <source>Aim Up</source>
        <translation>Viser en haut</translation>
    </message>
    <message>
        <source>Aim Random</source>
        <translation>Au hasard</translation>
    </message>
    <message>
        <source>Paddle speed: </source>
        <translation>Vitesse raquette : </translation>
    </message>
    <message>
        <source>%1 Key Mapping</source>
        <translation>%1 Touches</translation>
    </message>
    <message>
        <source>Key Mapping</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Ai&amp;m with the paddle</source>
        <translation>&amp;Viser avec la raquette</translation>
    </message>
    <message>
        <source>Mouse Control</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>&amp;Allow mouse to control paddle movement</source>
        <translation>Diriger la raquette à la &amp;souris</translation>
    </message>
    <message>
        <source>&amp;Show mouse guide line </source>
        <translation>A&amp;fficher la ligne de la souris</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Défaut</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Space Bar</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <translation>Flèche gauche</translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>Flèche droite</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Level One</source>
        <translation>Niveau un</translation>
    </message>
    <message>
        <source>Level Two</source>
        <translation>Niveau deux</translation>
    </message>
    <message>
        <source>Level Three</source>
        <translation>Niveau trois</translation>
    </message>
    <message>
        <source>Level Four</source>
        <translation>Niveau quatre</translation>
    </message>
    <message>
        <source>Level Five</source>
        <translation>Niveau cinq</translation>
    </message>
    <message>
        <source>Level Six</source>
        <translation>Niveau six</translation>
    </message>
    <message>
        <source>Level Seven</source>
        <translation>Niveau sept</translation>
    </message>
    <message>
        <source>Level Eight</source>
        <translation>Niveau huit</translation>
    </message>
    <message>
        <source>Level Nine</source>
        <translation>Niveau neuf</translation>
    </message>
    <message>
        <source>Level Ten</source>
        <translation>Niveau dix</translation>
    </message>
    <message>
        <source>Level Eleven</source>
        <translation>Niveau onze</translation>
    </message>
    <message>
        <source>Level Twelve</source>
        <translation>Niveau douze</translation>
    </message>
    <message>
        <source>Level Thirteen</source>
        <translation>Niveau treize</translation>
    </message>
    <message>
        <source>Level Fourteen</source>
        <translation>Niveau quatorze</translation>
    </message>
    <message>
        <source>Level Fifteen</source>
        <translation>Niveau quinze</translation>
    </message>
    <message>
        <source>Level Sixteen</source>
        <translation>Niveau seize</translation>
    </message>
    <message>
        <source>Level Seventeen</source>
        <translation>Niveau dix-sept</translation>
    </message>
    <message>
        <source>Level Eighteen</source>
        <translation>Niveau dix-huit</translation>
    </message>
    <message>
        <source>Level Nineteen</source>
        <translation>Niveau dix-neuf</translation>
    </message>
    <message>
        <source>Level Twenty</source>
        <translation>Niveau vingt</translation>
    </message>
    <message>
        <source>Level Twenty One</source>
        <translation>Niveau vingt-et-un</translation>
    </message>
    <message>
        <source>Level Twenty Two</source>
        <translation>Niveau vingt-deux</translation>
    </message>
    <message>
        <source>Level Twenty Three</source>
        <translation>Niveau vingt-trois</translation>
    </message>
    <message>
        <source>Level Twenty Four</source>
        <translation>Niveau vingt-quatre</translation>
    </message>
    <message>
        <source>Level Twenty Five</source>
        <translation>Niveau vingt-cinq</translation>
    </message>
    <message>
        <source>Level Twenty Six</source>
        <translation>Niveau vingt-six</translation>
    </message>
    <message>
        <source>Level Twenty Seven</source>
        <translation>Niveau vingt-sept</translation>
    </message>
    <message>
        <source>Level Twenty Eight</source>
        <translation>Niveau vingt-huit</translation>
    </message>
    <message>
        <source>Level Twenty Nine</source>
        <translation>Niveau vingt-neuf</translation>
    </message>
    <message>
        <source>Level Thirty</source>
        <translation>Niveau trente</translation>
    </message>
    <message>
        <source>Level Thirty One</source>
        <translation>Niveau trente-et-un</translation>
    </message>
    <message>
        <source>Level Thirty Two</source>
        <translation>Niveau trente-deux</translation>
    </message>
    <message>
        <source>Level Thirty Three</source>
        <translation>Niveau trente-trois</translation>
    </message>
    <message>
        <source>Level Thirty Four</source>
        <translation>Niveau trente-quatre</translation>
    </message>
    <message>
        <source>Level Thirty Five</source>
        <translation>Niveau trente-cinq</translation>
    </message>
    <message>
        <source>Level Thirty Six</source>
        <translation>Niveau trente-six</translation>
    </message>
    <message>
        <source>Level Thirty Seven</source>
        <translation>Niveau trente-sept</translation>
    </message>
    <message>
        <source>Level Thirty Eight</source>
        <translation>Niveau trente-huit</translation>
    </message>
    <message>
        <source>Level Thirty Nine</source>
        <translation>Niveau trente-neuf</translation>
    </message>
    <message>
        <source>Level Fourty</source>
        <translation>Niveau quarante</translation>
    </message>
    <message>
        <source>Level Fourty One</source>
        <translation>Niveau quarante-et-un</translation>
    </message>
    <message>
        <source>Level Fourty Two</source>
        <translation>Niveau quarante-deux</translation>
    </message>
    <message>
        <source>Level Fourty Three</source>
        <translation>Niveau quarante-trois</translation>
    </message>
    <message>
        <source>Level Fourty Four</source>
        <translation>Niveau quarante-quatre</translation>
    </message>
    <message>
        <source>Level Fourty Five</source>
        <translation>Niveau quarante-cinq</translation>
    </message>
    <message>
        <source>Level Fourty Six</source>
        <translation>Niveau quarante-six</translation>
    </message>
    <message>
        <source>Level Fourty Seven</source>
        <translation>Niveau quarante-sept</translation>
    </message>
    <message>
        <source>Level Fourty Eight</source>
        <translation>Niveau quarante-huit</translation>
    </message>
    <message>
        <source>Level Fourty Nine</source>
        <translation>Niveau quarante-neuf</translation>
    </message>
    <message>
        <source>Level Fifty</source>
        <translation>Niveau cinquante</translation>
    </message>
    <message>
        <source>Level Fifty One</source>
        <translation>Niveau cinquante-et-un</translation>
    </message>
    <message>
        <source>Level Fifty Two</source>
        <translation>Niveau cinquante-deux</translation>
    </message>
    <message>
        <source>Level Fifty Three</source>
        <translation>Niveau cinquante-trois</translation>
    </message>
    <message>
        <source>Level Fifty Four</source>
        <translation>Niveau cinquante-quatre</translation>
    </message>
    <message>
        <source>Level Fifty Five</source>
        <translation>Niveau cinquante-cinq</translation>
    </message>
    <message>
        <source>Level Fifty Six</source>
        <translation>Niveau cinquante-six</translation>
    </message>
    <message>
        <source>Level Fifty Seven</source>
        <translation>Niveau cinquante-sept</translation>
    </message>
    <message>
        <source>Level Fifty Eight</source>
        <translation>Niveau cinquante-huit</translation>
    </message>
    <message>
        <source>Level Fifty Nine</source>
        <translation>Niveau cinquante-neuf</translation>
    </message>
    <message>
        <source>Level Sixty</source>
        <translation>Niveau soixante</translation>
    </message>
    <message>
        <source>Level Sixty One</source>
        <translation>Niveau soixante-et-un</translation>
    </message>
    <message>
        <source>Level Sixty Two</source>
        <translation>Niveau soixante-deux</translation>
    </message>
    <message>
        <source>Level Sixty Three</source>
        <translation>Niveau soixante-trois</translation>
    </message>
    <message>
        <source>Level Sixty Four</source>
        <translation>Niveau soixante-quatre</translation>
    </message>
    <message>
        <source>Level Sixty Five</source>
        <translation>Niveau soixante-cinq</translation>
    </message>
    <message>
        <source>Level Sixty Six</source>
        <translation>Niveau soixante-six</translation>
    </message>
    <message>
        <source>Level Sixty Seven</source>
        <translation>Niveau soixante-sept</translation>
    </message>
    <message>
        <source>Level Sixty Eight</source>
        <translation>Niveau soixante-huit</translation>
    </message>
    <message>
        <source>Level Sixty Nine</source>
        <translation>Niveau soixante-neuf</translation>
    </message>
    <message>
        <source>Level Seventy</source>
        <translation>Niveau soixante-dix</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You are currently playing a game. You may not modify the game settings at this time, however you may view them.</source>
        <translation>Une partie est en cours. Vous ne pouvez pas modifier les paramètres du jeu maintenant, mais vous pouvez les consulter.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be used as the background: %2 The background stays as it was.</source>
        <translation>L&apos;image « %1 » ne peut pas servir de fond : %2 Le fond reste inchangé.</translation>
    </message>
    <message>
        <source>%1 could not save the settings and high scores.</source>
        <translation>%1 n&apos;a pas pu enregistrer les paramètres et les records.</translation>
    </message>
    <message>
        <source>%1 could not save the settings and high scores in &quot;%2&quot;: %3.</source>
        <translation>%1 n&apos;a pas pu enregistrer les paramètres et les records dans « %2 » : %3.</translation>
    </message>
    <message>
        <source>Error %1
%2</source>
        <translation>Erreur %1
%2</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; holds &quot;%2&quot;, with which the game cannot be played (it takes %3 to %4). %5 uses %6 instead.</source>
        <translation>Le paramètre « %1 » vaut « %2 », avec quoi on ne peut pas jouer (il accepte %3 à %4). %5 utilise %6 à la place.</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; holds &quot;%2&quot;, which is not a whole number from -32768 to 32767. %3 uses %4 instead.</source>
        <translation>Le paramètre « %1 » vaut « %2 », qui n&apos;est pas un nombre entier de -32768 à 32767. %3 utilise %4 à la place.</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; holds &quot;%2&quot;, which is neither True nor False. %3 uses %4 instead.</source>
        <translation>Le paramètre « %1 » vaut « %2 », ni True ni False. %3 utilise %4 à la place.</translation>
    </message>
    <message>
        <source>Error: %1 cannot find the specified background image for the game.
Please use the &apos;Custom Background&apos; menu command to select a new image.</source>
        <translation>Erreur : %1 ne trouve pas l&apos;image de fond indiquée.
Choisissez une nouvelle image avec la commande « Changer le fond ».</translation>
    </message>
    <message>
        <source>%1 cannot read the background image &quot;%2&quot;: %3
Please use the &apos;Custom Background&apos; menu command to select a new image.</source>
        <translation>%1 ne peut pas lire l&apos;image de fond « %2 » : %3
Choisissez une nouvelle image avec la commande « Changer le fond ».</translation>
    </message>
    <message>
        <source> You have a game in progress, do you really want to quit now?</source>
        <translation> Une partie est en cours. Voulez-vous vraiment quitter ?</translation>
    </message>
</context>
<context>
    <name>Opening</name>
    <message>
        <source>%1 Presents</source>
        <translation>%1 présente</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Bitmap Files (*.bmp);;GIF Files (*.gif);;JPEG Files (*.jpg);;Windows MetaFiles (*.wmf)</source>
        <translation>Fichiers Bitmap (*.bmp);;Fichiers GIF (*.gif);;Fichiers JPEG (*.jpg);;Métafichiers Windows (*.wmf)</translation>
    </message>
    <message>
        <source>Select Background image</source>
        <translation>Choisir l&apos;image de fond</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>, differs from its recording</source>
        <translation>, diffère de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Replay of %1 (%2) - %3</source>
        <translation>Rediffusion de %1 (%2) - %3</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>terminée</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pause</translation>
    </message>
    <message>
        <source>playing</source>
        <translation>en cours</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>*** WELCOME TO %1 RULES ***</source>
        <translation>*** BIENVENUE DANS LES RÈGLES DE %1 ***</translation>
    </message>
    <message>
        <source>The object of %1 is to accumulate points. You earn points by destroying bricks and by catching bonus chips. A brick is destroyed when you hit it with a ball or shoot it with laser fire.</source>
        <translation>Le but de %1 est d&apos;amasser des points. Vous gagnez des points en détruisant des briques et en attrapant des bonus. Une brique est détruite quand vous la frappez avec une balle ou la touchez au laser.</translation>
    </message>
    <message>
        <source>There are three types of bricks: pink bricks fall after one collision with a ball or a laser, red bricks after two collisions and maroon bricks after three.</source>
        <translation>Il y a trois sortes de briques : les roses tombent au premier coup de balle ou de laser, les rouges au deuxième et les bordeaux au troisième.</translation>
    </message>
    <message>
        <source>If your ball hits the paddle more than 10 times, the bricks will fall a short distance with every subsequent paddle collision. This is reset at the end of a level or when you lose the ball.</source>
        <translation>Si votre balle touche la raquette plus de 10 fois, les briques descendent un peu à chaque nouveau coup de raquette. Le compte repart à la fin d&apos;un niveau ou quand vous perdez la balle.</translation>
    </message>
    <message>
        <source>Some bricks contain bonus chips. Hitting such a brick releases its bonus chip, which falls toward your paddle with a label telling what it holds. Catch it with your paddle and its contents are yours.</source>
        <translation>Certaines briques cachent un bonus. En frappant une telle brique, vous libérez son bonus, qui tombe vers votre raquette avec une étiquette qui dit ce qu&apos;il contient. Attrapez-le avec la raquette et il est à vous.</translation>
    </message>
    <message>
        <source>Not all bonus chips are desirable. Some are only there to distract you and some change the way the ball moves, but every chip you catch earns you points, which leads us to how %1 scores points.</source>
        <translation>Tous les bonus ne sont pas souhaitables. Certains ne sont là que pour vous distraire, d&apos;autres changent le mouvement de la balle, mais chaque bonus attrapé rapporte des points, ce qui nous amène au décompte des points de %1.</translation>
    </message>
    <message>
        <source>*** Scoring ***</source>
        <translation>*** Points ***</translation>
    </message>
    <message>
        <source>Every time the ball collides with a brick you earn %1 points. Every time you catch a falling bonus with your paddle you are awarded %2 points. Finally, when you hit a brick with a laser you are awarded %3 points.</source>
        <translation>Chaque fois que la balle touche une brique, vous gagnez %1 points. Chaque bonus attrapé avec la raquette rapporte %2 points. Enfin, une brique touchée au laser rapporte %3 points.</translation>
    </message>
    <message>
        <source>If you catch a bonus chip labeled &apos;Fast&apos;, &apos;Reverse&apos; or &apos;Narrow Paddle&apos;, all point values are doubled. Doubled scoring lasts until a new level starts, you leave &apos;Reverse&apos; mode, the paddle widens or the ball slows, and it stays in effect as long as any one of the three modes is on.</source>
        <translation>Si vous attrapez un bonus « Vite », « Inversée » ou « Raquette étroite », tous les points comptent double. Cela dure jusqu&apos;au début d&apos;un nouveau niveau, la fin du mode « Inversée », l&apos;élargissement de la raquette ou le ralentissement de la balle, et tant qu&apos;un des trois modes est actif.</translation>
    </message>
    <message>
        <source>*** Bonus Chips ***</source>
        <translation>*** Bonus ***</translation>
    </message>
    <message>
        <source>You will see the following bonus chips as you play %1:</source>
        <translation>Voici les bonus que vous croiserez dans %1 :</translation>
    </message>
    <message>
        <source>+1 Life: You get one more life.</source>
        <translation>+1 vie : vous gagnez une vie.</translation>
    </message>
    <message>
        <source>+2 Paddle Hits: You get two more paddle collisions before the bricks start to drop.</source>
        <translation>+2 coups : deux coups de raquette de plus avant que les briques descendent.</translation>
    </message>
    <message>
        <source>-5 Paddle Hits: You get five fewer paddle collisions before the bricks start to drop.</source>
        <translation>-5 coups : cinq coups de raquette de moins avant que les briques descendent.</translation>
    </message>
    <message>
        <source>+10 Laser Shots: You get ten more lasers. Try to save them for the harder levels later in the game.</source>
        <translation>+10 tirs laser : dix lasers de plus. Gardez-les pour les niveaux difficiles à venir.</translation>
    </message>
    <message>
        <source>15 Sec Invulnerability: For 15 seconds your balls bounce off all four sides of the field, even when a new level starts in the meantime.</source>
        <translation>15 s invulnérable : pendant 15 secondes, vos balles rebondissent sur les quatre côtés du terrain, même si un nouveau niveau commence entre-temps.</translation>
    </message>
    <message>
        <source>Darkness: The playing field goes black for one second.</source>
        <translation>Obscurité : le terrain devient noir pendant une seconde.</translation>
    </message>
    <message>
        <source>Drop Bricks: The bricks drop a notch, but never lower than about three quarters of the way down the field.</source>
        <translation>Descente : les briques descendent d&apos;un cran, mais jamais plus bas qu&apos;environ les trois quarts du terrain.</translation>
    </message>
    <message>
        <source>Fast: The ball speeds up, and all points are doubled.</source>
        <translation>Vite : la balle accélère et tous les points comptent double.</translation>
    </message>
    <message>
        <source>Multiple Balls: The ball clones itself several times, and every ball scores points.</source>
        <translation>Multi-balles : la balle se multiplie et chaque balle marque des points.</translation>
    </message>
    <message>
        <source>Mystery: You only find out what this chip holds when you catch it.</source>
        <translation>Mystère : vous ne découvrez ce bonus qu&apos;en l&apos;attrapant.</translation>
    </message>
    <message>
        <source>Narrow Paddle: Your paddle becomes narrower until you catch a Wide Paddle chip, lose the ball or reach the next level. All points are doubled meanwhile.</source>
        <translation>Raquette étroite : votre raquette rétrécit jusqu&apos;à ce que vous attrapiez un bonus « Raquette large », perdiez la balle ou passiez au niveau suivant. Tous les points comptent double en attendant.</translation>
    </message>
    <message>
        <source>Reverse: The paddle controls are reversed until you catch any other chip, lose the ball or reach the next level. All points are doubled meanwhile.</source>
        <translation>Inversée : les commandes de la raquette sont inversées jusqu&apos;à ce que vous attrapiez un autre bonus, perdiez la balle ou passiez au niveau suivant. Tous les points comptent double en attendant.</translation>
    </message>
    <message>
        <source>Raise Bricks: The bricks rise a notch, but never above the top of the field. Two raises make up for one drop.</source>
        <translation>Remontée : les briques remontent d&apos;un cran, mais jamais au-dessus du haut du terrain. Deux remontées compensent une descente.</translation>
    </message>
    <message>
        <source>Slow: The ball slows down for a short while and then speeds up again.</source>
        <translation>Lent : la balle ralentit un moment, puis accélère de nouveau.</translation>
    </message>
    <message>
        <source>Super Ball: Every brick falls at its first collision and scores the full points of all its hits, and the ball turns red. It ends after 20 seconds, when you lose the ball or at the end of the level.</source>
        <translation>Super balle : chaque brique tombe au premier coup et rapporte tous les points de ses coups, et la balle devient rouge. Cela finit après 20 secondes, quand vous perdez la balle ou à la fin du niveau.</translation>
    </message>
    <message>
        <source>Wide Paddle: Your paddle becomes wider.</source>
        <translation>Raquette large : votre raquette s&apos;élargit.</translation>
    </message>
    <message>
        <source>Wrap Paddle: Your paddle wraps around from one side of the field to the other.</source>
        <translation>Traversante : votre raquette passe d&apos;un bord du terrain à l&apos;autre.</translation>
    </message>
    <message>
        <source>There are three stackable bonus chips; &apos;+10 Laser Shots&apos;, &apos;+2 Paddle Hits&apos; and &apos;+1 Life&apos; add up without limit. The other chips do not: a second Super Ball chip does not extend the 20 seconds, and a second Wide Paddle chip does not make the paddle any wider.</source>
        <translation>Trois bonus se cumulent : « +10 tirs laser », « +2 coups » et « +1 vie » s&apos;additionnent sans limite. Les autres non : un deuxième bonus Super balle ne prolonge pas les 20 secondes, et un deuxième bonus Raquette large n&apos;élargit pas davantage la raquette.</translation>
    </message>
    <message>
        <source>*** Aiming the Ball ***</source>
        <translation>*** Viser ***</translation>
    </message>
    <message>
        <source>You can aim the ball using the keyboard or the paddle. Keyboard aiming is the default; to switch methods, open the &apos;Key Mapping&apos; dialog from the &apos;Options&apos; menu.</source>
        <translation>Vous visez au clavier ou avec la raquette. Le clavier est la méthode par défaut ; pour changer, ouvrez « Touches » dans le menu « Options ».</translation>
    </message>
    <message>
        <source>To use the aiming keys, press and release an aiming key before the ball reaches the paddle. The collision that follows an &apos;up&apos; aim is always a &apos;Random&apos; aim.</source>
        <translation>Appuyez sur une touche de visée et relâchez-la avant que la balle atteigne la raquette. Le coup qui suit une visée « vers le haut » part toujours « au hasard ».</translation>
    </message>
    <message>
        <source>To aim using the paddle, let the ball meet the paddle where you want it to go: the nearer the centre, the straighter up it goes, and the nearer an end, the further it goes toward that side. Because paddle aiming is more accurate, every other collision is a &apos;Random&apos; aim.</source>
        <translation>Pour viser avec la raquette, recevez la balle là où vous voulez l&apos;envoyer : près du centre, elle monte droit ; près d&apos;un bout, elle part vers ce côté. Cette visée étant plus précise, un coup sur deux part « au hasard ».</translation>
    </message>
    <message>
        <source>If you use the &apos;Random&apos; aiming key, not only is the direction of the ball unpredictable but so is the ball&apos;s speed.</source>
        <translation>Avec la touche « Au hasard », la direction comme la vitesse de la balle sont imprévisibles.</translation>
    </message>
    <message>
        <source>*** Ball Speed ***</source>
        <translation>*** Vitesse de la balle ***</translation>
    </message>
    <message>
        <source>By default, the speed of the ball will gradually increase during each level. Random aims change the speed too, so with paddle aiming the speed changes at every other collision.</source>
        <translation>Par défaut, la balle accélère peu à peu dans chaque niveau. Les visées au hasard changent aussi la vitesse : en visant avec la raquette, elle change donc un coup sur deux.</translation>
    </message>
    <message>
        <source>If the ball speed increases as a result of a random aiming, your points are not doubled. On the other hand, a random slow-down while you are in &apos;Fast&apos; mode keeps your points doubled, which you can use to your advantage.</source>
        <translation>Si la balle accélère à cause d&apos;une visée au hasard, vos points ne sont pas doublés. En revanche, un ralentissement au hasard en mode « Vite » garde vos points doublés, ce qui peut vous servir.</translation>
    </message>
    <message>
        <source>Because the ball speed changes with random aiming, you can use a random aim to try to bring down a ball speed that has become hard to handle.</source>
        <translation>Comme la visée au hasard change la vitesse, vous pouvez vous en servir pour calmer une balle devenue trop rapide.</translation>
    </message>
    <message>
        <source>Questions? Please see the &apos;About&apos; dialog for support and other contact information. I hope you enjoy the game! Good luck!</source>
        <translation>Des questions ? La fenêtre « À propos » indique où trouver de l&apos;aide. Amusez-vous bien ! Bonne chance !</translation>
    </message>
</context>
<context>
    <name>RulesDialog</name>
    <message>
        <source>%1 Rules and Game Tips</source>
        <translation>%1 : règles et astuces</translation>
    </message>
    <message>
        <source>&amp;Cool Dude</source>
        <translation>&amp;Génial</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Starting level: </source>
        <translation>Niveau de départ : </translation>
    </message>
    <message>
        <source>Starting ball speed: </source>
        <translation>Vitesse de la balle : </translation>
    </message>
    <message>
        <source>Bonus falling speed: </source>
        <translation>Vitesse de chute des bonus : </translation>
    </message>
    <message>
        <source>Starting number of lives: </source>
        <translation>Nombre de vies : </translation>
    </message>
    <message>
        <source>Starting number of lasers: </source>
        <translation>Nombre de lasers : </translation>
    </message>
    <message>
        <source>Odds of receiving a bonus: 1 in</source>
        <translation>Chance d&apos;un bonus : 1 sur</translation>
    </message>
    <message>
        <source>Paddle collisions before bricks drop: </source>
        <translation>Coups avant descente : </translation>
    </message>
    <message>
        <source>%1 Settings</source>
        <translation>%1 Paramètres</translation>
    </message>
    <message>
        <source>Game Settings</source>
        <translation>Paramètres du jeu</translation>
    </message>
    <message>
        <source>&amp;Ball speed increases during game play</source>
        <translation>La &amp;balle accélère en cours de jeu</translation>
    </message>
    <message>
        <source>&amp;Show all informational dialogs</source>
        <translation>&amp;Réafficher toutes les informations</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Défaut</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Score: %1</source>
        <translation>Score : %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Niveau : %1</translation>
    </message>
    <message>
        <source>Lasers Remaining: %1</source>
        <translation>Lasers : %1</translation>
    </message>
    <message>
        <source>Lives Remaining: %1</source>
        <translation>Vies : %1</translation>
    </message>
    <message>
        <source>Collisions Remaining: %1</source>
        <translation>Coups libres : %1</translation>
    </message>
    <message>
        <source>Wrap: On</source>
        <translation>Traversée : oui</translation>
    </message>
    <message>
        <source>Wrap: Off</source>
        <translation>Traversée : non</translation>
    </message>
    <message>
        <source>Reverse: On</source>
        <translation>Inversion : oui</translation>
    </message>
    <message>
        <source>Reverse: Off</source>
        <translation>Inversion : non</translation>
    </message>
    <message>
        <source>Invulnerabilty: On</source>
        <translation>Invulnérable : oui</translation>
    </message>
    <message>
        <source>Invulnerability: Off</source>
        <translation>Invulnérable : non</translation>
    </message>
    <message>
        <source>Scoring: Doubled</source>
        <translation>Points : doublés</translation>
    </message>
    <message>
        <source>Scoring: Normal</source>
        <translation>Points : normaux</translation>
    </message>
    <message>
        <source>Game mode: Default</source>
        <translation>Mode : défaut</translation>
    </message>
    <message>
        <source>Game mode: Custom</source>
        <translation>Mode : personnalisé</translation>
    </message>
    <message>
        <source>Game mode: Demo</source>
        <translation>Mode : démo</translation>
    </message>
    <message>
        <source>Game mode: Invulnerable</source>
        <translation>Mode : invulnérable</translation>
    </message>
</context>
<context>
    <name>SubmitScoreDialog</name>
    <message>
        <source>This copy of Quorvel was built without an address for high scores, so it cannot send your score. Whoever builds the game sets the address with the CMake setting QUORVEL_SUBMISSION_ADDRESS, for example: cmake -DQUORVEL_SUBMISSION_ADDRESS=scores@example.org</source>
        <translation>Cette copie de Quorvel a été construite sans adresse pour les records et ne peut donc pas envoyer votre score. La personne qui construit le jeu fixe l&apos;adresse avec le réglage CMake QUORVEL_SUBMISSION_ADDRESS, par exemple : cmake -DQUORVEL_SUBMISSION_ADDRESS=scores@example.org</translation>
    </message>
    <message>
        <source>Please verify the information below. After making any changes click on the &apos;Submit&apos; command button. This will e-mail the high score data to %1 for posting on the %2 High Score Web Page. At a minimum, please include your name and score. Note that you must meet the minimum required score before it will be posted to the web. The minimum score is posted on the website. Click on &apos;Cancel&apos; to cancel this operation.</source>
        <translation>Vérifiez les informations ci-dessous, puis cliquez sur « Envoyer ». Votre record partira par courriel à %1 pour paraître sur la page des records de %2. Indiquez au moins votre nom et votre score. Seuls les scores au-dessus du minimum, affiché sur le site, sont publiés. « Annuler » abandonne l&apos;envoi.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Entrez votre nom</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Score :</translation>
    </message>
    <message>
        <source>Enter your high score</source>
        <translation>Entrez votre record</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau :</translation>
    </message>
    <message>
        <source>Home Town:</source>
        <translation>Ville :</translation>
    </message>
    <message>
        <source>Enter your home town</source>
        <translation>Entrez votre ville</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>État :</translation>
    </message>
    <message>
        <source>Select your state</source>
        <translation>Choisissez votre État</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Pays :</translation>
    </message>
    <message>
        <source>Enter your Country</source>
        <translation>Entrez votre pays</translation>
    </message>
    <message>
        <source>Your listing will look like:</source>
        <translation>Votre inscription sera :</translation>
    </message>
    <message>
        <source>Sample listing</source>
        <translation>Exemple d&apos;inscription</translation>
    </message>
    <message>
        <source>Additional comments for %1:</source>
        <translation>Remarques pour %1 :</translation>
    </message>
    <message>
        <source>Place additional information you want to send to %1 here</source>
        <translation>Ajoutez ici ce que vous voulez dire à %1</translation>
    </message>
    <message>
        <source>&amp;Submit</source>
        <translation>E&amp;nvoyer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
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
        <translation>Cette copie de Quorvel a été construite sans adresse de site des records : il n&apos;y a pas de page à ouvrir. La personne qui construit le jeu fixe l&apos;adresse avec le réglage CMake QUORVEL_HIGH_SCORE_PAGE_ADDRESS, par exemple : cmake -DQUORVEL_HIGH_SCORE_PAGE_ADDRESS=https://example.org/QuorvelHighScores.htm</translation>
    </message>
    <message>
        <source>Unable to find default web Browser</source>
        <translation>Aucun navigateur web par défaut</translation>
    </message>
    <message>
        <source>Unable to open web page &apos;%1&apos;.</source>
        <translation>Impossible d&apos;ouvrir la page web « %1 ».</translation>
    </message>
</context>
<context>
    <name>quorvel::HighScoresDialog</name>
    <message>
        <source>Double-click to watch the game that made this score (Ctrl+W)</source>
        <translation>Double-clic pour revoir la partie de ce score (Ctrl+W)</translation>
    </message>
    <message>
        <source>No game to watch: this score was made before games were recorded</source>
        <translation>Aucune partie à revoir : ce score précède l&apos;enregistrement des parties</translation>
    </message>
    <message>
        <source>No game to watch: the recording of this game is gone</source>
        <translation>Aucune partie à revoir : l&apos;enregistrement a disparu</translation>
    </message>
    <message>
        <source>Watch Game</source>
        <translation>Revoir la partie</translation>
    </message>
</context>
<context>
    <name>quorvel::SubmitScoreDialog</name>
    <message>
        <source>The recording of the game was not attached (the desktop has no xdg-email); it is %1.</source>
        <translation>L&apos;enregistrement de la partie n&apos;a pas été joint (le bureau n&apos;a pas xdg-email) ; il se trouve dans %1.</translation>
    </message>
</context>
</TS>
