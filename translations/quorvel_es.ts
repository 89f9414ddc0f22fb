<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>About</name>
    <message>
        <source>%1 version %2 is made by the %1 team as a free game for the Linux desktop. Questions, comments, error reports and suggestions are welcome through the project&apos;s issue tracker.</source>
        <translation>%1 versión %2 lo hace el equipo de %1 como juego libre para el escritorio Linux. Preguntas, comentarios, informes de errores y sugerencias son bienvenidos en el gestor de incidencias del proyecto.</translation>
    </message>
    <message>
        <source>This session has lasted %1 minutes.Thanks for playing!</source>
        <translation>Esta sesión dura ya %1 minutos.¡Gracias por jugar!</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation>Acerca de %1</translation>
    </message>
    <message>
        <source>&amp;Cool Dude</source>
        <translation>¡&amp;Genial!</translation>
    </message>
</context>
<context>
    <name>Bonus</name>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Multi Balls</source>
        <translation>Multibola</translation>
    </message>
    <message>
        <source>Paddle Reversed
(all points are now worth double)</source>
        <translation>Pala invertida
(todos los puntos valen doble)</translation>
    </message>
    <message>
        <source>Additional Life Received</source>
        <translation>Vida extra recibida</translation>
    </message>
    <message>
        <source>Fifteen seconds of Invulnerability</source>
        <translation>Quince segundos de invulnerabilidad</translation>
    </message>
    <message>
        <source>Wide Paddle</source>
        <translation>Pala ancha</translation>
    </message>
    <message>
        <source>Ten Laser Shots Received</source>
        <translation>Diez disparos láser recibidos</translation>
    </message>
    <message>
        <source>Fast
(all points are now worth double)</source>
        <translation>Veloz
(todos los puntos valen doble)</translation>
    </message>
    <message>
        <source>Narrow Paddle
(all points are now worth double)</source>
        <translation>Pala estrecha
(todos los puntos valen doble)</translation>
    </message>
    <message>
        <source>Wrap Paddle</source>
        <translation>Pala envolvente</translation>
    </message>
    <message>
        <source>Drop Bricks</source>
        <translation>Bajar filas</translation>
    </message>
    <message>
        <source>Raise Bricks</source>
        <translation>Subir filas</translation>
    </message>
    <message>
        <source>Super Ball Mode</source>
        <translation>Modo superbola</translation>
    </message>
    <message>
        <source>Two Paddle Hits Gained</source>
        <translation>Dos golpes de pala ganados</translation>
    </message>
    <message>
        <source>Five Paddle Hits Lost</source>
        <translation>Cinco golpes de pala perdidos</translation>
    </message>
    <message>
        <source>End Double Points Mode</source>
        <translation>Fin de los puntos dobles</translation>
    </message>
    <message>
        <source>End Super Ball Mode</source>
        <translation>Fin del modo superbola</translation>
    </message>
    <message>
        <source>End Invulnerability Mode</source>
        <translation>Fin de la invulnerabilidad</translation>
    </message>
</context>
<context>
    <name>ChipNames</name>
    <message>
        <source>Slow</source>
        <translation>Lenta</translation>
    </message>
    <message>
        <source>Multiple Balls</source>
        <translation>Multibola</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Invertida</translation>
    </message>
    <message>
        <source>+1 Life</source>
        <translation>+1 vida</translation>
    </message>
    <message>
        <source>15 Sec Invulnerability</source>
        <translation>15 s invulnerable</translation>
    </message>
    <message>
        <source>Wide Paddle</source>
        <translation>Pala ancha</translation>
    </message>
    <message>
        <source>+10 Laser Shots</source>
        <translation>+10 láseres</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloz</translation>
    </message>
    <message>
        <source>Darkness</source>
        <translation>Oscuridad</translation>
    </message>
    <message>
        <source>Narrow Paddle</source>
        <translation>Pala estrecha</translation>
    </message>
    <message>
        <source>Wrap Paddle</source>
        <translation>Envolvente</translation>
    </message>
    <message>
        <source>Drop Bricks</source>
        <translation>Bajar filas</translation>
    </message>
    <message>
        <source>Raise Bricks</source>
        <translation>Subir filas</translation>
    </message>
    <message>
        <source>Super Ball</source>
        <translation>Superbola</translation>
    </message>
    <message>
        <source>+2 Paddle Hits</source>
        <translation>+2 golpes</translation>
    </message>
    <message>
        <source>-5 Paddle Hits</source>
        <translation>-5 golpes</translation>
    </message>
    <message>
        <source>Mystery</source>
        <translation>Misterio</translation>
    </message>
</context>
<context>
    <name>DataFolder</name>
    <message>
        <source>%1 cannot find its data files (sounds and pictures).
</source>
        <translation>%1 no encuentra sus archivos de datos (sonidos e imágenes).
</translation>
    </message>
    <message>
        <source>%1 cannot find these data files:
%2
</source>
        <translation>%1 no encuentra estos archivos de datos:
%2
</translation>
    </message>
    <message>
        <source>
Looked in:
</source>
        <translation>
Buscado en:
</translation>
    </message>
    <message>
        <source>
Looked in, in this order:
</source>
        <translation>
Buscado en, por este orden:
</translation>
    </message>
    <message>
        <source>
The game goes on with its built-in pictures in place of the missing ones and without the missing sounds.</source>
        <translation>
El juego sigue con sus imágenes integradas en lugar de las que faltan y sin los sonidos que faltan.</translation>
    </message>
</context>
<context>
    <name>FieldWidget</name>
    <message>
        <source>One Second of Darkness</source>
        <translation>Un segundo de oscuridad</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Jugar</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>Pa&amp;usa</translation>
    </message>
    <message>
        <source>Res&amp;ume</source>
        <translation>&amp;Seguir</translation>
    </message>
    <message>
        <source>Next Le&amp;vel</source>
        <translation>Siguiente &amp;nivel</translation>
    </message>
    <message>
        <source>&amp;Next Life</source>
        <translation>Siguiente &amp;vida</translation>
    </message>
    <message>
        <source>Level %1 Complete!</source>
        <translation>¡Nivel %1 completado!</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>Re&amp;iniciar</translation>
    </message>
    <message>
        <source>Click &apos;Next Level&apos; or press &apos;Enter&apos; to continue.</source>
        <translation>Pulsa «Siguiente nivel» o Intro para continuar.</translation>
    </message>
    <message>
        <source>Click &apos;Next Life&apos; or press &apos;Enter&apos; to continue.</source>
        <translation>Pulsa «Siguiente vida» o Intro para continuar.</translation>
    </message>
    <message>
        <source>&amp;Invulnerable Mode</source>
        <translation>Modo &amp;invulnerable</translation>
    </message>
    <message>
        <source>Demo &amp;Mode</source>
        <translation>Modo &amp;demo</translation>
    </message>
    <message>
        <source>C&amp;ustomize Background...</source>
        <translation>Cambiar el &amp;fondo...</translation>
    </message>
    <message>
        <source>Play &amp;Sounds</source>
        <translation>&amp;Sonidos</translation>
    </message>
    <message>
        <source>&amp;Key Mapping...</source>
        <translation>&amp;Teclas...</translation>
    </message>
    <message>
        <source>&amp;Settings...</source>
        <translation>&amp;Ajustes...</translation>
    </message>
    <message>
        <source>&amp;Clear High Scores</source>
        <translation>&amp;Borrar los récords</translation>
    </message>
    <message>
        <source>&amp;View High Scores...</source>
        <translation>&amp;Ver los récords...</translation>
    </message>
    <message>
        <source>Visit the &amp;High Score Web Site...</source>
        <translation>&amp;Web de los récords...</translation>
    </message>
    <message>
        <source>R&amp;ules...</source>
        <translation>&amp;Reglas...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>A&amp;cerca de...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partida</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;High Scores</source>
        <translation>&amp;Récords</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
</context>
<context>
    <name>GameDialogs</name>
    <message>
        <source>Game Over</source>
        <translation>Fin del juego</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Continue?</source>
        <translation>¿Continuar?</translation>
    </message>
    <message>
        <source>Congratulations! You have made it through all 70 prelevels! All levels from this point forward will be computer generated. Would you like to continue? </source>
        <translation>¡Enhorabuena! ¡Has superado los 70 niveles diseñados! A partir de aquí el ordenador crea los niveles. ¿Quieres continuar? </translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>HighScores</name>
    <message>
        <source>This high score record could not be read, so the default entry takes its place: %1</source>
        <translation>No se pudo leer este récord; la entrada por defecto ocupa su lugar: %1</translation>
    </message>
    <message>
        <source>These high score records could not be read, so the default entry takes their place: %1</source>
        <translation>No se pudieron leer estos récords; la entrada por defecto ocupa su lugar: %1</translation>
    </message>
    <message>
        <source>%1 High Scores</source>
        <translation>Récords de %1</translation>
    </message>
    <message>
        <source>High score submission for %1</source>
        <translation>Enviar un récord de %1</translation>
    </message>
    <message>
        <source>Sorry, but the score you have entered is greater than the highest valid score attained so far in this game. According to the High Score Table, the highest score attained using the default settings is &apos;%1&apos;. Please enter a valid score.</source>
        <translation>Lo siento, la puntuación introducida supera la mejor puntuación válida de este juego. Según la tabla de récords, la mejor puntuación con los ajustes por defecto es «%1». Introduce una puntuación válida.</translation>
    </message>
    <message>
        <source>Sorry, but there was an error attempting to access your e-mail messaging system. %1 cannot access all email systems. Please send your score through regular email to %2. Be sure to include your name, score, and any other information you want to share.</source>
        <translation>Lo siento, hubo un error al acceder a tu programa de correo. %1 no puede usar todos los programas de correo. Envía tu puntuación por correo normal a %2, con tu nombre, tu puntuación y lo que quieras contar.</translation>
    </message>
    <message>
        <source>Enter Your Player Name!</source>
        <translation>¡Escribe tu nombre!</translation>
    </message>
    <message>
        <source>You have achieved a high score!

Enter your name below to be inducted into the high score hall of fame!</source>
        <translation>¡Has logrado un récord!

¡Escribe tu nombre abajo para entrar en el salón de la fama!</translation>
    </message>
    <message>
        <source>Sorry but your player name may not contain commas (&apos;,&apos;). Please enter another name.</source>
        <translation>Lo siento, tu nombre no puede llevar comas («,»). Escribe otro nombre.</translation>
    </message>
    <message>
        <source>This will clear all high scores, are you sure?</source>
        <translation>Se borrarán todos los récords. ¿Seguro?</translation>
    </message>
    <message>
        <source>Rank</source>
        <translation>Puesto</translation>
    </message>
    <message>
        <source>Player Name</source>
        <translation>Jugador</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>There are no valid scores in the High Score Table. They all appear to have been attained after customizing the scoring. The &apos;Submit&apos; command button will be disabled.</source>
        <translation>La tabla no tiene récords válidos: todos parecen logrados con ajustes cambiados. El botón «Enviar» quedará desactivado.</translation>
    </message>
    <message>
        <source>The message has been successfully placed in your out box.</source>
        <translation>El mensaje está en tu bandeja de salida.</translation>
    </message>
</context>
<context>
    <name>HighScoresDialog</name>
    <message>
        <source>* Score was attained without using default settings</source>
        <translation>* Logrado sin los ajustes por defecto</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Close this dialog</source>
        <translation>Cerrar esta ventana</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Clear all high scores</source>
        <translation>Borrar todos los récords</translation>
    </message>
    <message>
        <source>&amp;Submit</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Submit a score to the High Score website</source>
        <translation>Enviar una puntuación a la web de récords</translation>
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
¿Sabías que...?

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
        <translation>Teclas de puntería:
«%1» - desvía la bola a la izquierda
«%2» - desvía la bola hacia arriba
«%3» - desvía la bola a la derecha
«%4» - dirección y velocidad al azar
«%5» - dispara el láser</translation>
    </message>
    <message>
        <source>* Destroy Bricks using Balls and Laser Fire!
* Catch falling bonus chips to earn extra
   points and skills
* Avoid bonus chips containing negative effects
* Submit your best scores to the high score
   web site!
</source>
        <translation>* ¡Rompe ladrillos con bolas y láser!
* Atrapa las fichas que caen para ganar
   puntos y poderes
* Evita las fichas con efectos malos
* ¡Envía tus mejores puntuaciones a la
   web de récords!
</translation>
    </message>
    <message>
        <source>To use %1</source>
        <translation>Para usar las %1</translation>
    </message>
    <message>
        <source>* You can use either the mouse or the
    keyboard to control the paddle</source>
        <translation>* Puedes mover la pala con el ratón
    o con el teclado</translation>
    </message>
    <message>
        <source>* You can customize many of the game
    features using the Settings dialog</source>
        <translation>* En Ajustes puedes cambiar muchas
    cosas del juego</translation>
    </message>
    <message>
        <source>
Did you know?

* You can submit high scores to the high
    score web site</source>
        <translation>
¿Sabías que...?

* Puedes enviar tus récords a la
    web de récords</translation>
    </message>
    <message>
        <source>
Fun filled facts:

* There are %1 different bonus chips
</source>
        <translation>
Datos curiosos:

* Hay %1 fichas de bonus distintas
</translation>
    </message>
    <message>
        <source>
Fun filled facts:

* There are %1 pre-designed rounds in the game.
   Can you complete them all?</source>
        <translation>
Datos curiosos:

* El juego tiene %1 niveles diseñados.
   ¿Podrás con todos?</translation>
    </message>
    <message>
        <source>
Did you know?

* Upon completion of the pre-designed
    levels, you can continue to play indefinitely
    using computer generated levels!</source>
        <translation>
¿Sabías que...?

* Tras los niveles diseñados puedes
    seguir jugando sin fin con niveles
    creados por el ordenador</translation>
    </message>
    <message>
        <source>
There are three types of bricks:

* Pink Bricks - Are destroyed with 1 hit
* Red Bricks - Are destroyed with 2 hits
* Maroon Bricks - Are destroyed with 3 hits
</source>
        <translation>
Hay tres tipos de ladrillos:

* Ladrillos rosas - se rompen con 1 golpe
* Ladrillos rojos - se rompen con 2 golpes
* Ladrillos granates - se rompen con 3 golpes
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
¿Sabías que...?

  Puedes disparar el láser con el ratón.
  Si juegas con el ratón, un clic
  izquierdo dispara un láser.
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
Puntos en %1: ganas

* %2 puntos por cada impacto de láser
* %3 puntos por cada golpe a un ladrillo
* %4 puntos por cada ficha atrapada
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
Todos los puntos valen doble si:

* atrapas una ficha «Veloz»
* atrapas una ficha «Pala estrecha»
* atrapas una ficha «Invertida»
</translation>
    </message>
    <message>
        <source>* You can remap the keys used for aiming
    and launching the lasers</source>
        <translation>* Puedes cambiar las teclas de
    puntería y de disparo láser</translation>
    </message>
    <message>
        <source>* You can sort the High Score list by
    clicking on the column header</source>
        <translation>* Un clic en la cabecera de una
    columna ordena los récords</translation>
    </message>
    <message>
        <source>* You can aim the ball using the paddle?
    Read the rules for details</source>
        <translation>* ¡Puedes apuntar con la pala!
    Las reglas explican cómo</translation>
    </message>
</context>
<context>
    <name>InfoDialog</name>
    <message>
        <source>You can move the paddle using the keyboard or the mouse. You can switch between these two methods by opening the &apos;Key Mapping&apos; dialog found under the &apos;Options&apos; menu.

You may also remap which keys drive the mouse or how sensitive your paddle movement is. When using the mouse you must keep the mouse pointer within the &apos;mouse area&apos;.

You can turn on or off mouse area guides from the &apos;Key Mapping&apos; dialog.</source>
        <translation>Mueves la pala con el teclado o con el ratón. Cambias de uno a otro en la ventana «Teclas» del menú «Opciones».

Allí también puedes cambiar las teclas y la rapidez de la pala. Con el ratón, el puntero debe quedarse en la «zona del ratón».

La línea de la zona del ratón se muestra u oculta en la ventana «Teclas».</translation>
    </message>
    <message>
        <source>The options dialog allows you to modify many aspects of game play. If you make changes to the &apos;Game Settings&apos; section, your scores will not be eligible for the High Score web site. Clicking on the &apos;Default&apos; command button will reset all settings to their original value making your scores again eligible or submission.</source>
        <translation>Los ajustes cambian muchos aspectos del juego. Si cambias algo en «Ajustes del juego», tus puntuaciones no contarán para la web de récords. El botón «Por defecto» recupera los valores originales y tus puntuaciones vuelven a contar.</translation>
    </message>
    <message>
        <source>The Key Mapping dialog allows you to modify which keys control ball reflection, paddle movement and firing lasers. The &apos;Default&apos; command button will return these  settings to their original values.</source>
        <translation>La ventana de teclas elige las teclas que desvían la bola, mueven la pala y disparan el láser. El botón «Por defecto» recupera las teclas originales.</translation>
    </message>
    <message>
        <source>The following dialog allows you to easily change the background image to one of your choosing. It is recommended that you select an image which is about 950 x 650 pixels.</source>
        <translation>La ventana siguiente te deja elegir tu propia imagen de fondo. Lo mejor es una imagen de unos 950 x 650 píxeles.</translation>
    </message>
    <message>
        <source>The game is currently not using default settings. High scores attained using these settings will not be eligible for the high score web site. To return the game to it&apos;s default settings, open the &apos;Settings&apos; dialog from the &apos;Options&apos; menu.</source>
        <translation>El juego no usa los ajustes por defecto. Los récords logrados así no cuentan para la web de récords. Para volver a los ajustes por defecto, abre «Ajustes» en el menú «Opciones».</translation>
    </message>
    <message>
        <source>Have you ever wondered how the scoring in %4 works? Well wonder no more! Here are the details:

Every time the ball collides with a brick you earn %1 points. Every time you catch a falling bonus with your paddle you are awarded %2 points. Finally, when you hit a brick with a laser you are awarded %3 points.

When you are using a &apos;Narrow&apos; paddle, playing in &apos;Fast&apos; mode or playing with your paddle in &apos;Reverse&apos;, all points are doubled. When a new level is started, you leave &apos;Reverse&apos; mode, the paddle widens or the ball slows, point scoring can return to normal. As long as any one of the three modes is enabled doubled scoring will remain in effect.</source>
        <translation>¿Cómo se cuentan los puntos en %4? Aquí está todo:

Cada vez que la bola golpea un ladrillo ganas %1 puntos. Cada ficha atrapada con la pala da %2 puntos. Y cada ladrillo alcanzado con el láser da %3 puntos.

Con la pala «Pala estrecha», en modo «Veloz» o con la pala «Invertida», todos los puntos valen doble. Al empezar un nivel, al terminar «Invertida», al ensancharse la pala o al frenar la bola, la cuenta puede volver a la normalidad. Mientras uno de los tres modos siga activo, los puntos valen doble.</translation>
    </message>
    <message>
        <source>%1 Info</source>
        <translation>%1 – Información</translation>
    </message>
    <message>
        <source>&amp;Do not show this dialog in the future</source>
        <translation>&amp;No volver a mostrar esta ventana</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>KeyMappingDialog</name>
    <message>
        <source>Move Paddle Left</source>
        <translation>Pala a la izquierda</translation>
    </message>
    <message>
        <source>Move Paddle Right</source>
        <translation>Pala a la derecha</translation>
    </message>
    <message>
        <source>Fire Laser</source>
        <translation>Disparar láser</translation>
    </message>
    <message>
        <source>Aim Left</source>
        <translation>A la izquierda</translation>
    </message>
    <message>
        <source>Aim Right</source>
        <translation>A la derecha</translation>
    </message>
    <message>
        <source>Aim Up</source>
        <translation>Hacia arriba</translation>
    </message>
    <message>
        <source>Aim Random</source>
        <translation>Al azar</translation>
    </message>
    <message>
        <source>Paddle speed: </source>
        <translation>Velocidad de pala: </translation>
    </message>
    <message>
        <source>%1 Key Mapping</source>
        <translation>%1 Teclas</translation>
    </message>
    <message>
        <source>Key Mapping</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Ai&amp;m with the paddle</source>
        <translation>Apun&amp;tar con la pala</translation>
    </message>
    <message>
        <source>Mouse Control</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>&amp;Allow mouse to control paddle movement</source>
        <translation>Mover la pala con el &amp;ratón</translation>
    </message>
    <message>
        <source>&amp;Show mouse guide line </source>
        <translation>&amp;Mostrar la línea del ratón</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Por defecto</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>Space Bar</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Left Arrow</source>
        <translation>Flecha izda.</translation>
    </message>
    <message>
        <source>Right Arrow</source>
        <translation>Flecha dcha.</translation>
    </message>
</context>
<context>
    <name>Levels</name>
    <message>
        <source>Level One</source>
        <translation>Nivel uno</translation>
    </message>
    <message>
        <source>Level Two</source>
        <translation>Nivel dos</translation>
    </message>
    <message>
        <source>Level Three</source>
        <translation>Nivel tres</translation>
    </message>
    <message>
        <source>Level Four</source>
        <translation>Nivel cuatro</translation>
    </message>
    <message>
        <source>Level Five</source>
        <translation>Nivel cinco</translation>
    </message>
    <message>
        <source>Level Six</source>
        <translation>Nivel seis</translation>
    </message>
    <message>
        <source>Level Seven</source>
        <translation>Nivel siete</translation>
    </message>
    <message>
        <source>Level Eight</source>
        <translation>Nivel ocho</translation>
    </message>
    <message>
        <source>Level Nine</source>
        <translation>Nivel nueve</translation>
    </message>
    <message>
        <source>Level Ten</source>
        <translation>Nivel diez</translation>
    </message>
    <message>
        <source>Level Eleven</source>
        <translation>Nivel once</translation>
    </message>
    <message>
        <source>Level Twelve</source>
        <translation>Nivel doce</translation>
    </message>
    <message>
        <source>Level Thirteen</source>
        <translation>Nivel trece</translation>
    </message>
    <message>
        <source>Level Fourteen</source>
        <translation>Nivel catorce</translation>
    </message>
    <message>
        <source>Level Fifteen</source>
        <translation>Nivel quince</translation>
    </message>
    <message>
        <source>Level Sixteen</source>
        <translation>Nivel dieciséis</translation>
    </message>
    <message>
        <source>Level Seventeen</source>
        <translation>Nivel diecisiete</translation>
    </message>
    <message>
        <source>Level Eighteen</source>
        <translation>Nivel dieciocho</translation>
    </message>
    <message>
        <source>Level Nineteen</source>
        <translation>Nivel diecinueve</translation>
    </message>
    <message>
        <source>Level Twenty</source>
        <translation>Nivel veinte</translation>
    </message>
    <message>
        <source>Level Twenty One</source>
        <translation>Nivel veintiuno</translation>
    </message>
    <message>
        <source>Level Twenty Two</source>
        <translation>Nivel veintidós</translation>
    </message>
    <message>
        <source>Level Twenty Three</source>
        <translation>Nivel veintitrés</translation>
    </message>
    <message>
        <source>Level Twenty Four</source>
        <translation>Nivel veinticuatro</translation>
    </message>
    <message>
        <source>Level Twenty Five</source>
        <translation>Nivel veinticinco</translation>
    </message>
    <message>
        <source>Level Twenty Six</source>
        <translation>Nivel veintiséis</translation>
    </message>
    <message>
        <source>Level Twenty Seven</source>
        <translation>Nivel veintisiete</translation>
    </message>
    <message>
        <source>Level Twenty Eight</source>
        <translation>Nivel veintiocho</translation>
    </message>
    <message>
        <source>Level Twenty Nine</source>
        <translation>Nivel veintinueve</translation>
    </message>
    <message>
        <source>Level Thirty</source>
        <translation>Nivel treinta</translation>
    </message>
    <message>
        <source>Level Thirty One</source>
        <translation>Nivel treinta y uno</translation>
    </message>
    <message>
        <source>Level Thirty Two</source>
        <translation>Nivel treinta y dos</translation>
    </message>
    <message>
        <source>Level Thirty Three</source>
        <translation>Nivel treinta y tres</translation>
    </message>
    <message>
        <source>Level Thirty Four</source>
        <translation>Nivel treinta y cuatro</translation>
    </message>
    <message>
        <source>Level Thirty Five</source>
        <translation>Nivel treinta y cinco</translation>
    </message>
    <message>
        <source>Level Thirty Six</source>
        <translation>Nivel treinta y seis</translation>
    </message>
    <message>
        <source>Level Thirty Seven</source>
        <translation>Nivel treinta y siete</translation>
    </message>
    <message>
        <source>Level Thirty Eight</source>
        <translation>Nivel treinta y ocho</translation>
    </message>
    <message>
        <source>Level Thirty Nine</source>
        <translation>Nivel treinta y nueve</translation>
    </message>
    <message>
        <source>Level Fourty</source>
        <translation>Nivel cuarenta</translation>
    </message>
    <message>
        <source>Level Fourty One</source>
        <translation>Nivel cuarenta y uno</translation>
    </message>
    <message>
        <source>Level Fourty Two</source>
        <translation>Nivel cuarenta y dos</translation>
    </message>
    <message>
        <source>Level Fourty Three</source>
        <translation>Nivel cuarenta y tres</translation>
    </message>
    <message>
        <source>Level Fourty Four</source>
        <translation>Nivel cuarenta y cuatro</translation>
    </message>
    <message>
        <source>Level Fourty Five</source>
        <translation>Nivel cuarenta y cinco</translation>
    </message>
    <message>
        <source>Level Fourty Six</source>
        <translation>Nivel cuarenta y seis</translation>
    </message>
    <message>
        <source>Level Fourty Seven</source>
        <translation>Nivel cuarenta y siete</translation>
    </message>
    <message>
        <source>Level Fourty Eight</source>
        <translation>Nivel cuarenta y ocho</translation>
    </message>
    <message>
        <source>Level Fourty Nine</source>
        <translation>Nivel cuarenta y nueve</translation>
    </message>
    <message>
        <source>Level Fifty</source>
        <translation>Nivel cincuenta</translation>
    </message>
    <message>
        <source>Level Fifty One</source>
        <translation>Nivel cincuenta y uno</translation>
    </message>
    <message>
        <source>Level Fifty Two</source>
        <translation>Nivel cincuenta y dos</translation>
    </message>
    <message>
        <source>Level Fifty Three</source>
        <translation>Nivel cincuenta y tres</translation>
    </message>
    <message>
        <source>Level Fifty Four</source>
        <translation>Nivel cincuenta y cuatro</translation>
    </message>
    <message>
        <source>Level Fifty Five</source>
        <translation>Nivel cincuenta y cinco</translation>
    </message>
    <message>
        <source>Level Fifty Six</source>
        <translation>Nivel cincuenta y seis</translation>
    </message>
    <message>
        <source>Level Fifty Seven</source>
        <translation>Nivel cincuenta y siete</translation>
    </message>
    <message>
        <source>Level Fifty Eight</source>
        <translation>Nivel cincuenta y ocho</translation>
    </message>
    <message>
        <source>Level Fifty Nine</source>
        <translation>Nivel cincuenta y nueve</translation>
    </message>
    <message>
        <source>Level Sixty</source>
        <translation>Nivel sesenta</translation>
    </message>
    <message>
        <source>Level Sixty One</source>
        <translation>Nivel sesenta y uno</translation>
    </message>
    <message>
        <source>Level Sixty Two</source>
        <translation>Nivel sesenta y dos</translation>
    </message>
    <message>
        <source>Level Sixty Three</source>
        <translation>Nivel sesenta y tres</translation>
    </message>
    <message>
        <source>Level Sixty Four</source>
        <translation>Nivel sesenta y cuatro</translation>
    </message>
    <message>
        <source>Level Sixty Five</source>
        <translation>Nivel sesenta y cinco</translation>
    </message>
    <message>
        <source>Level Sixty Six</source>
        <translation>Nivel sesenta y seis</translation>
    </message>
    <message>
        <source>Level Sixty Seven</source>
        <translation>Nivel sesenta y siete</translation>
    </message>
    <message>
        <source>Level Sixty Eight</source>
        <translation>Nivel sesenta y ocho</translation>
    </message>
    <message>
        <source>Level Sixty Nine</source>
        <translation>Nivel sesenta y nueve</translation>
    </message>
    <message>
        <source>Level Seventy</source>
        <translation>Nivel setenta</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>You are currently playing a game. You may not modify the game settings at this time, however you may view them.</source>
        <translation>Hay una partida en curso. Ahora no puedes cambiar los ajustes del juego, pero sí verlos.</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>The picture &quot;%1&quot; cannot be used as the background: %2 The background stays as it was.</source>
        <translation>La imagen «%1» no sirve como fondo: %2 El fondo sigue igual.</translation>
    </message>
    <message>
        <source>%1 could not save the settings and high scores.</source>
        <translation>%1 no pudo guardar los ajustes y los récords.</translation>
    </message>
    <message>
        <source>%1 could not save the settings and high scores in &quot;%2&quot;: %3.</source>
        <translation>%1 no pudo guardar los ajustes y los récords en «%2»: %3.</translation>
    </message>
    <message>
        <source>Error %1
%2</source>
        <translation>Error %1
%2</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; holds &quot;%2&quot;, with which the game cannot be played (it takes %3 to %4). %5 uses %6 instead.</source>
        <translation>El ajuste «%1» vale «%2», y así no se puede jugar (admite de %3 a %4). %5 usa %6 en su lugar.</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; holds &quot;%2&quot;, which is not a whole number from -32768 to 32767. %3 uses %4 instead.</source>
        <translation>El ajuste «%1» vale «%2», que no es un número entero de -32768 a 32767. %3 usa %4 en su lugar.</translation>
    </message>
    <message>
        <source>The setting &quot;%1&quot; holds &quot;%2&quot;, which is neither True nor False. %3 uses %4 instead.</source>
        <translation>El ajuste «%1» vale «%2», que no es ni True ni False. %3 usa %4 en su lugar.</translation>
    </message>
    <message>
        <source>Error: %1 cannot find the specified background image for the game.
Please use the &apos;Custom Background&apos; menu command to select a new image.</source>
        <translation>Error: %1 no encuentra la imagen de fondo indicada.
Elige una imagen nueva con la orden «Cambiar el fondo».</translation>
    </message>
    <message>
        <source>%1 cannot read the background image &quot;%2&quot;: %3
Please use the &apos;Custom Background&apos; menu command to select a new image.</source>
        <translation>%1 no puede leer la imagen de fondo «%2»: %3
Elige una imagen nueva con la orden «Cambiar el fondo».</translation>
    </message>
    <message>
        <source> You have a game in progress, do you really want to quit now?</source>
        <translation> Hay una partida en curso. ¿De verdad quieres salir?</translation>
    </message>
</context>
<context>
    <name>Opening</name>
    <message>
        <source>%1 Presents</source>
        <translation>%1 presenta</translation>
    </message>
</context>
<context>
    <name>QtDialogs</name>
    <message>
        <source>Bitmap Files (*.bmp);;GIF Files (*.gif);;JPEG Files (*.jpg);;Windows MetaFiles (*.wmf)</source>
        <translation>Archivos Bitmap (*.bmp);;Archivos GIF (*.gif);;Archivos JPEG (*.jpg);;Metarchivos de Windows (*.wmf)</translation>
    </message>
    <message>
        <source>Select Background image</source>
        <translation>Elegir la imagen de fondo</translation>
    </message>
</context>
<context>
    <name>Replay</name>
    <message>
        <source>, differs from its recording</source>
        <translation>, difiere de la grabación</translation>
    </message>
    <message>
        <source>Replay of %1 (%2) - %3</source>
        <translation>Repetición de %1 (%2) - %3</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>terminada</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pausa</translation>
    </message>
    <message>
        <source>playing</source>
        <translation>en curso</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>*** WELCOME TO %1 RULES ***</source>
        <translation>*** BIENVENIDO A LAS REGLAS DE %1 ***</translation>
    </message>
    <message>
        <source>The object of %1 is to accumulate points. You earn points by destroying bricks and by catching bonus chips. A brick is destroyed when you hit it with a ball or shoot it with laser fire.</source>
        <translation>El objetivo de %1 es sumar puntos. Ganas puntos rompiendo ladrillos y atrapando fichas de bonus. Un ladrillo se rompe cuando lo golpeas con una bola o le disparas con el láser.</translation>
    </message>
    <message>
        <source>There are three types of bricks: pink bricks fall after one collision with a ball or a laser, red bricks after two collisions and maroon bricks after three.</source>
        <translation>Hay tres tipos de ladrillos: los rosas caen con un golpe de bola o de láser, los rojos con dos y los granates con tres.</translation>
    </message>
    <message>
        <source>If your ball hits the paddle more than 10 times, the bricks will fall a short distance with every subsequent paddle collision. This is reset at the end of a level or when you lose the ball.</source>
        <translation>Si la bola golpea la pala más de 10 veces, los ladrillos bajan un poco con cada golpe de pala siguiente. La cuenta vuelve a empezar al final de un nivel o al perder la bola.</translation>
    </message>
    <message>
        <source>Some bricks contain bonus chips. Hitting such a brick releases its bonus chip, which falls toward your paddle with a label telling what it holds. Catch it with your paddle and its contents are yours.</source>
        <translation>Algunos ladrillos esconden fichas de bonus. Al golpear uno, su ficha cae hacia tu pala con una etiqueta que dice lo que contiene. Atrápala con la pala y su contenido es tuyo.</translation>
    </message>
    <message>
        <source>Not all bonus chips are desirable. Some are only there to distract you and some change the way the ball moves, but every chip you catch earns you points, which leads us to how %1 scores points.</source>
        <translation>No todas las fichas son deseables. Algunas solo están para distraerte y otras cambian cómo se mueve la bola, pero cada ficha atrapada da puntos, lo que nos lleva a cómo cuenta los puntos %1.</translation>
    </message>
    <message>
        <source>*** Scoring ***</source>
        <translation>*** Puntos ***</translation>
    </message>
    <message>
        <source>Every time the ball collides with a brick you earn %1 points. Every time you catch a falling bonus with your paddle you are awarded %2 points. Finally, when you hit a brick with a laser you are awarded %3 points.</source>
        <translation>Cada vez que la bola golpea un ladrillo ganas %1 puntos. Cada ficha atrapada con la pala da %2 puntos. Y cada ladrillo alcanzado con el láser da %3 puntos.</translation>
    </message>
    <message>
        <source>If you catch a bonus chip labeled &apos;Fast&apos;, &apos;Reverse&apos; or &apos;Narrow Paddle&apos;, all point values are doubled. Doubled scoring lasts until a new level starts, you leave &apos;Reverse&apos; mode, the paddle widens or the ball slows, and it stays in effect as long as any one of the three modes is on.</source>
        <translation>Si atrapas una ficha «Veloz», «Invertida» o «Pala estrecha», todos los puntos valen doble. Dura hasta que empieza un nivel nuevo, termina el modo «Invertida», se ensancha la pala o frena la bola, y sigue mientras uno de los tres modos esté activo.</translation>
    </message>
    <message>
        <source>*** Bonus Chips ***</source>
        <translation>*** Fichas de bonus ***</translation>
    </message>
    <message>
        <source>You will see the following bonus chips as you play %1:</source>
        <translation>Al jugar a %1 verás estas fichas de bonus:</translation>
    </message>
    <message>
        <source>+1 Life: You get one more life.</source>
        <translation>+1 vida: ganas una vida más.</translation>
    </message>
    <message>
        <source>+2 Paddle Hits: You get two more paddle collisions before the bricks start to drop.</source>
        <translation>+2 golpes: dos golpes de pala más antes de que bajen los ladrillos.</translation>
    </message>
    <message>
        <source>-5 Paddle Hits: You get five fewer paddle collisions before the bricks start to drop.</source>
        <translation>-5 golpes: cinco golpes de pala menos antes de que bajen los ladrillos.</translation>
    </message>
    <message>
        <source>+10 Laser Shots: You get ten more lasers. Try to save them for the harder levels later in the game.</source>
        <translation>+10 láseres: diez láseres más. Guárdalos para los niveles difíciles de más adelante.</translation>
    </message>
    <message>
        <source>15 Sec Invulnerability: For 15 seconds your balls bounce off all four sides of the field, even when a new level starts in the meantime.</source>
        <translation>15 s invulnerable: durante 15 segundos tus bolas rebotan en los cuatro lados del campo, aunque mientras tanto empiece un nivel nuevo.</translation>
    </message>
    <message>
        <source>Darkness: The playing field goes black for one second.</source>
        <translation>Oscuridad: el campo se vuelve negro durante un segundo.</translation>
    </message>
    <message>
        <source>Drop Bricks: The bricks drop a notch, but never lower than about three quarters of the way down the field.</source>
        <translation>Bajar filas: los ladrillos bajan un escalón, pero nunca más allá de unas tres cuartas partes del campo.</translation>
    </message>
    <message>
        <source>Fast: The ball speeds up, and all points are doubled.</source>
        <translation>Veloz: la bola acelera y todos los puntos valen doble.</translation>
    </message>
    <message>
        <source>Multiple Balls: The ball clones itself several times, and every ball scores points.</source>
        <translation>Multibola: la bola se multiplica y cada bola suma puntos.</translation>
    </message>
    <message>
        <source>Mystery: You only find out what this chip holds when you catch it.</source>
        <translation>Misterio: solo sabrás qué contiene esta ficha cuando la atrapes.</translation>
    </message>
    <message>
        <source>Narrow Paddle: Your paddle becomes narrower until you catch a Wide Paddle chip, lose the ball or reach the next level. All points are doubled meanwhile.</source>
        <translation>Pala estrecha: tu pala se estrecha hasta que atrapes una ficha «Pala ancha», pierdas la bola o llegues al siguiente nivel. Mientras tanto, todos los puntos valen doble.</translation>
    </message>
    <message>
        <source>Reverse: The paddle controls are reversed until you catch any other chip, lose the ball or reach the next level. All points are doubled meanwhile.</source>
        <translation>Invertida: los controles de la pala se invierten hasta que atrapes otra ficha, pierdas la bola o llegues al siguiente nivel. Mientras tanto, todos los puntos valen doble.</translation>
    </message>
    <message>
        <source>Raise Bricks: The bricks rise a notch, but never above the top of the field. Two raises make up for one drop.</source>
        <translation>Subir filas: los ladrillos suben un escalón, pero nunca por encima del borde superior. Dos subidas compensan una bajada.</translation>
    </message>
    <message>
        <source>Slow: The ball slows down for a short while and then speeds up again.</source>
        <translation>Lenta: la bola frena un rato y luego vuelve a acelerar.</translation>
    </message>
    <message>
        <source>Super Ball: Every brick falls at its first collision and scores the full points of all its hits, and the ball turns red. It ends after 20 seconds, when you lose the ball or at the end of the level.</source>
        <translation>Superbola: cada ladrillo cae al primer golpe y da todos los puntos de sus golpes, y la bola se vuelve roja. Termina a los 20 segundos, al perder la bola o al final del nivel.</translation>
    </message>
    <message>
        <source>Wide Paddle: Your paddle becomes wider.</source>
        <translation>Pala ancha: tu pala se ensancha.</translation>
    </message>
    <message>
        <source>Wrap Paddle: Your paddle wraps around from one side of the field to the other.</source>
        <translation>Envolvente: tu pala pasa de un lado del campo al otro.</translation>
    </message>
    <message>
        <source>There are three stackable bonus chips; &apos;+10 Laser Shots&apos;, &apos;+2 Paddle Hits&apos; and &apos;+1 Life&apos; add up without limit. The other chips do not: a second Super Ball chip does not extend the 20 seconds, and a second Wide Paddle chip does not make the paddle any wider.</source>
        <translation>Tres fichas se acumulan: «+10 láseres», «+2 golpes» y «+1 vida» se suman sin límite. Las demás no: una segunda ficha de superbola no alarga los 20 segundos, y una segunda ficha de pala ancha no ensancha más la pala.</translation>
    </message>
    <message>
        <source>*** Aiming the Ball ***</source>
        <translation>*** Apuntar la bola ***</translation>
    </message>
    <message>
        <source>You can aim the ball using the keyboard or the paddle. Keyboard aiming is the default; to switch methods, open the &apos;Key Mapping&apos; dialog from the &apos;Options&apos; menu.</source>
        <translation>Puedes apuntar con el teclado o con la pala. Por defecto se apunta con el teclado; para cambiar, abre «Teclas» en el menú «Opciones».</translation>
    </message>
    <message>
        <source>To use the aiming keys, press and release an aiming key before the ball reaches the paddle. The collision that follows an &apos;up&apos; aim is always a &apos;Random&apos; aim.</source>
        <translation>Pulsa y suelta una tecla de puntería antes de que la bola llegue a la pala. El golpe que sigue a un tiro «hacia arriba» siempre sale «al azar».</translation>
    </message>
    <message>
        <source>To aim using the paddle, let the ball meet the paddle where you want it to go: the nearer the centre, the straighter up it goes, and the nearer an end, the further it goes toward that side. Because paddle aiming is more accurate, every other collision is a &apos;Random&apos; aim.</source>
        <translation>Para apuntar con la pala, recibe la bola donde quieras mandarla: cuanto más cerca del centro, más recta sube, y cuanto más cerca de un extremo, más se va hacia ese lado. Como así se apunta mejor, un golpe de cada dos sale «al azar».</translation>
    </message>
    <message>
        <source>If you use the &apos;Random&apos; aiming key, not only is the direction of the ball unpredictable but so is the ball&apos;s speed.</source>
        <translation>Con la tecla «Al azar», ni la dirección ni la velocidad de la bola se pueden prever.</translation>
    </message>
    <message>
        <source>*** Ball Speed ***</source>
        <translation>*** Velocidad de la bola ***</translation>
    </message>
    <message>
        <source>By default, the speed of the ball will gradually increase during each level. Random aims change the speed too, so with paddle aiming the speed changes at every other collision.</source>
        <translation>Por defecto, la bola acelera poco a poco en cada nivel. Los tiros al azar también cambian la velocidad, así que al apuntar con la pala cambia un golpe de cada dos.</translation>
    </message>
    <message>
        <source>If the ball speed increases as a result of a random aiming, your points are not doubled. On the other hand, a random slow-down while you are in &apos;Fast&apos; mode keeps your points doubled, which you can use to your advantage.</source>
        <translation>Si la bola acelera por un tiro al azar, tus puntos no se doblan. En cambio, un frenazo al azar en modo «Veloz» mantiene los puntos dobles, y eso te puede venir bien.</translation>
    </message>
    <message>
        <source>Because the ball speed changes with random aiming, you can use a random aim to try to bring down a ball speed that has become hard to handle.</source>
        <translation>Como el tiro al azar cambia la velocidad, puedes usarlo para intentar frenar una bola que se ha vuelto difícil de controlar.</translation>
    </message>
    <message>
        <source>Questions? Please see the &apos;About&apos; dialog for support and other contact information. I hope you enjoy the game! Good luck!</source>
        <translation>¿Preguntas? La ventana «Acerca de» indica dónde pedir ayuda. ¡Que disfrutes del juego! ¡Suerte!</translation>
    </message>
</context>
<context>
    <name>RulesDialog</name>
    <message>
        <source>%1 Rules and Game Tips</source>
        <translation>%1: reglas y trucos</translation>
    </message>
    <message>
        <source>&amp;Cool Dude</source>
        <translation>¡&amp;Genial!</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Starting level: </source>
        <translation>Nivel inicial: </translation>
    </message>
    <message>
        <source>Starting ball speed: </source>
        <translation>Velocidad de la bola: </translation>
    </message>
    <message>
        <source>Bonus falling speed: </source>
        <translation>Velocidad de las fichas: </translation>
    </message>
    <message>
        <source>Starting number of lives: </source>
        <translation>Vidas al empezar: </translation>
    </message>
    <message>
        <source>Starting number of lasers: </source>
        <translation>Láseres al empezar: </translation>
    </message>
    <message>
        <source>Odds of receiving a bonus: 1 in</source>
        <translation>Probabilidad de bonus: 1 de</translation>
    </message>
    <message>
        <source>Paddle collisions before bricks drop: </source>
        <translation>Golpes antes de que bajen: </translation>
    </message>
    <message>
        <source>%1 Settings</source>
        <translation>%1 Ajustes</translation>
    </message>
    <message>
        <source>Game Settings</source>
        <translation>Ajustes del juego</translation>
    </message>
    <message>
        <source>&amp;Ball speed increases during game play</source>
        <translation>La &amp;bola acelera durante el juego</translation>
    </message>
    <message>
        <source>&amp;Show all informational dialogs</source>
        <translation>&amp;Volver a mostrar los avisos</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Por defecto</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Score: %1</source>
        <translation>Puntos: %1</translation>
    </message>
    <message>
        <source>Level: %1</source>
        <translation>Nivel: %1</translation>
    </message>
    <message>
        <source>Lasers Remaining: %1</source>
        <translation>Láseres: %1</translation>
    </message>
    <message>
        <source>Lives Remaining: %1</source>
        <translation>Vidas: %1</translation>
    </message>
    <message>
        <source>Collisions Remaining: %1</source>
        <translation>Golpes libres: %1</translation>
    </message>
    <message>
        <source>Wrap: On</source>
        <translation>Envolvente: sí</translation>
    </message>
    <message>
        <source>Wrap: Off</source>
        <translation>Envolvente: no</translation>
    </message>
    <message>
        <source>Reverse: On</source>
        <translation>Invertida: sí</translation>
    </message>
    <message>
        <source>Reverse: Off</source>
        <translation>Invertida: no</translation>
    </message>
    <message>
        <source>Invulnerabilty: On</source>
        <translation>Invulnerable: sí</translation>
    </message>
    <message>
        <source>Invulnerability: Off</source>
        <translation>Invulnerable: no</translation>
    </message>
    <message>
        <source>Scoring: Doubled</source>
        <translation>Puntuación: doble</translation>
    </message>
    <message>
        <source>Scoring: Normal</source>
        <translation>Puntuación: normal</translation>
    </message>
    <message>
        <source>Game mode: Default</source>
        <translation>Modo: por defecto</translation>
    </message>
    <message>
        <source>Game mode: Custom</source>
        <translation>Modo: personalizado</translation>
    </message>
    <message>
        <source>Game mode: Demo</source>
        <translation>Modo: demo</translation>
    </message>
    <message>
        <source>Game mode: Invulnerable</source>
        <translation>Modo: invulnerable</translation>
    </message>
</context>
<context>
    <name>SubmitScoreDialog</name>
    <message>
        <source>This copy of Quorvel was built without an address for high scores, so it cannot send your score. Whoever builds the game sets the address with the CMake setting QUORVEL_SUBMISSION_ADDRESS, for example: cmake -DQUORVEL_SUBMISSION_ADDRESS=scores@example.org</source>
        <translation>Esta copia de Quorvel se compiló sin dirección para los récords, así que no puede enviar tu puntuación. Quien compila el juego fija la dirección con el ajuste de CMake QUORVEL_SUBMISSION_ADDRESS, por ejemplo: cmake -DQUORVEL_SUBMISSION_ADDRESS=scores@example.org</translation>
    </message>
    <message>
        <source>Please verify the information below. After making any changes click on the &apos;Submit&apos; command button. This will e-mail the high score data to %1 for posting on the %2 High Score Web Page. At a minimum, please include your name and score. Note that you must meet the minimum required score before it will be posted to the web. The minimum score is posted on the website. Click on &apos;Cancel&apos; to cancel this operation.</source>
        <translation>Comprueba los datos de abajo y pulsa «Enviar». Tu récord irá por correo a %1 para publicarse en la web de récords de %2. Incluye al menos tu nombre y tu puntuación. Solo se publican las puntuaciones que superan el mínimo, que figura en la web. «Cancelar» anula el envío.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Escribe tu nombre</translation>
    </message>
    <message>
        <source>Score:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>Enter your high score</source>
        <translation>Escribe tu récord</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivel:</translation>
    </message>
    <message>
        <source>Home Town:</source>
        <translation>Ciudad:</translation>
    </message>
    <message>
        <source>Enter your home town</source>
        <translation>Escribe tu ciudad</translation>
    </message>
    <message>
        <source>State:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Select your state</source>
        <translation>Elige tu estado</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>País:</translation>
    </message>
    <message>
        <source>Enter your Country</source>
        <translation>Escribe tu país</translation>
    </message>
    <message>
        <source>Your listing will look like:</source>
        <translation>Tu entrada se verá así:</translation>
    </message>
    <message>
        <source>Sample listing</source>
        <translation>Entrada de ejemplo</translation>
    </message>
    <message>
        <source>Additional comments for %1:</source>
        <translation>Comentarios para %1:</translation>
    </message>
    <message>
        <source>Place additional information you want to send to %1 here</source>
        <translation>Escribe aquí lo que quieras contarle a %1</translation>
    </message>
    <message>
        <source>&amp;Submit</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>UserNameDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
</context>
<context>
    <name>WebPage</name>
    <message>
        <source>This copy of Quorvel was built without the address of a high score web site, so there is no page to open. Whoever builds the game sets the address with the CMake setting QUORVEL_HIGH_SCORE_PAGE_ADDRESS, for example: cmake -DQUORVEL_HIGH_SCORE_PAGE_ADDRESS=https://example.org/QuorvelHighScores.htm</source>
        <translation>Esta copia de Quorvel se compiló sin la dirección de una web de récords, así que no hay página que abrir. Quien compila el juego fija la dirección con el ajuste de CMake QUORVEL_HIGH_SCORE_PAGE_ADDRESS, por ejemplo: cmake -DQUORVEL_HIGH_SCORE_PAGE_ADDRESS=https://example.org/QuorvelHighScores.htm</translation>
    </message>
    <message>
        <source>Unable to find default web Browser</source>
        <translation>No se encuentra el navegador web predeterminado</translation>
    </message>
    <message>
        <source>Unable to open web page &apos;%1&apos;.</source>
        <translation>No se puede abrir la página web «%1».</translation>
    </message>
</context>
<context>
    <name>quorvel::HighScoresDialog</name>
    <message>
        <source>Double-click to watch the game that made this score (Ctrl+W)</source>
        <translation>Doble clic para ver la partida de esta puntuación (Ctrl+W)</translation>
    </message>
    <message>
        <source>No game to watch: this score was made before games were recorded</source>
        <translation>No hay partida: esta puntuación es anterior a la grabación de partidas</translation>
    </message>
    <message>
        <source>No game to watch: the recording of this game is gone</source>
        <translation>No hay partida: la grabación ya no existe</translation>
    </message>
    <message>
        <source>Watch Game</source>
        <translation>Ver la partida</translation>
    </message>
</context>
<context>
    <name>quorvel::SubmitScoreDialog</name>
    <message>
        <source>The recording of the game was not attached (the desktop has no xdg-email); it is %1.</source>
        <translation>La grabación de la partida no se adjuntó (el escritorio no tiene xdg-email); está en %1.</translation>
    </message>
</context>
</TS>
