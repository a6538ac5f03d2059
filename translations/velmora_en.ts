<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru">
<context>
    <name>CAboutBox</name>
    <message>
        <source>Примеры построения кубических сплайнов</source>
        <translation>Examples of constructing cubic splines</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Увеличение изображения - щелчок левой кнопкой мыши,
уменьшение - щелчок левой кнопкой при нажатой &apos;Ctrl&apos;,
перетаскивание - при нажатой правой кнопке мыши.</source>
        <translation>Zoom in - left mouse click,
zoom out - left click with &apos;Ctrl&apos; held down,
drag - with the right mouse button held down.</translation>
    </message>
    <message>
        <source>CMainFrame::PaintWindow()
Неверный параметр e=%i</source>
        <translation>CMainFrame::PaintWindow()
Invalid parameter e=%i</translation>
    </message>
    <message>
        <source>!pChart[e]-&gt;Create()
Не могу создать окно</source>
        <translation>!pChart[e]-&gt;Create()
Cannot create the window</translation>
    </message>
    <message>
        <source>CMainFrame::ExportPicture()
Не могу записать рисунок в файл
</source>
        <translation>CMainFrame::ExportPicture()
Cannot write the picture to the file
</translation>
    </message>
    <message>
        <source>&amp;Export Picture...</source>
        <translation>&amp;Export Picture...</translation>
    </message>
    <message>
        <source>Окна &amp;каскадом</source>
        <translation>&amp;Cascade Windows</translation>
    </message>
    <message>
        <source>Окна &amp;горизонтально</source>
        <translation>Tile Windows &amp;Horizontally</translation>
    </message>
    <message>
        <source>Окна &amp;вертикально</source>
        <translation>Tile Windows &amp;Vertically</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Export Picture</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>CSplineDemoApp</name>
    <message>
        <source>Velmora has no documents to open: the data of its five tasks are built in.</source>
        <translation>Velmora has no documents to open: the data of its five tasks are built in.</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Chart::AddArray()
Количество массивов не должно быть больше %i
Сейчас nArrays=%i</source>
        <translation>Chart::AddArray()
The number of arrays must not be greater than %i
Now nArrays=%i</translation>
    </message>
</context>
<context>
    <name>LibraryError</name>
    <message>
        <source>
ZELTAR Library
 ERROR. Routine </source>
        <translation>
ZELTAR Library
 ERROR. Routine </translation>
    </message>
    <message>
        <source> N  1 - The given number of grid nodes is less than 2.
</source>
        <translation> N  1 - The given number of grid nodes is less than 2.
</translation>
    </message>
    <message>
        <source> N  2 - The elements of vector X are not in ascending order.
</source>
        <translation> N  2 - The elements of vector X are not in ascending order.
</translation>
    </message>
    <message>
        <source> N  1 - The given number of grid nodes in X is less than 2.
</source>
        <translation> N  1 - The given number of grid nodes in X is less than 2.
</translation>
    </message>
    <message>
        <source> N  2 - The given number of grid nodes in Y is less than 2.
</source>
        <translation> N  2 - The given number of grid nodes in Y is less than 2.
</translation>
    </message>
    <message>
        <source> N  3 - The elements of vector X are not in ascending order.
</source>
        <translation> N  3 - The elements of vector X are not in ascending order.
</translation>
    </message>
    <message>
        <source> N  4 - The elements of vector Y are not in ascending order.
</source>
        <translation> N  4 - The elements of vector Y are not in ascending order.
</translation>
    </message>
    <message>
        <source> N  5 - The given number LX is greater than or equal to NX, or less than 1.
</source>
        <translation> N  5 - The given number LX is greater than or equal to NX, or less than 1.
</translation>
    </message>
    <message>
        <source> N  6 - The given number LY is greater than or equal to NY, or less than 1.
</source>
        <translation> N  6 - The given number LY is greater than or equal to NY, or less than 1.
</translation>
    </message>
    <message>
        <source>iis1r
THE INTERPOLATION POINT DOES NOT BELONG TO THE GIVEN HALF-INTERVAL.
</source>
        <translation>iis1r
THE INTERPOLATION POINT DOES NOT BELONG TO THE GIVEN HALF-INTERVAL.
</translation>
    </message>
    <message>
        <source>iis2r
THE GIVEN POINT DOES NOT LIE INSIDE THE NON-UNIFORM GRID.
</source>
        <translation>iis2r
THE GIVEN POINT DOES NOT LIE INSIDE THE NON-UNIFORM GRID.
</translation>
    </message>
    <message>
        <source>One or more of the given points on the X axis are less than the first element of array X.
</source>
        <translation>One or more of the given points on the X axis are less than the first element of array X.
</translation>
    </message>
    <message>
        <source>One or more of the given points on the X axis are greater than the last element of array X.
</source>
        <translation>One or more of the given points on the X axis are greater than the last element of array X.
</translation>
    </message>
    <message>
        <source> N  1 - ONE OR MORE OF THE GIVEN GRID POINTS XL ARE LESS THAN X[0]
 OR GREATER THAN X(NX).
</source>
        <translation> N  1 - ONE OR MORE OF THE GIVEN GRID POINTS XL ARE LESS THAN X[0]
 OR GREATER THAN X(NX).
</translation>
    </message>
    <message>
        <source> N  2 - ONE OR MORE OF THE GIVEN GRID POINTS YL ARE LESS THAN Y[0]
 OR GREATER THAN Y(NY).
</source>
        <translation> N  2 - ONE OR MORE OF THE GIVEN GRID POINTS YL ARE LESS THAN Y[0]
 OR GREATER THAN Y(NY).
</translation>
    </message>
    <message>
        <source> N  1 - THE ABSCISSA XL OF THE GIVEN POINT (XL,YL) IS LESS THAN X(LX) OR
GREATER THAN X(LX+1).
</source>
        <translation> N  1 - THE ABSCISSA XL OF THE GIVEN POINT (XL,YL) IS LESS THAN X(LX) OR
GREATER THAN X(LX+1).
</translation>
    </message>
    <message>
        <source> N  2 - THE ORDINATE YL OF THE GIVEN POINT (XL,YL) IS LESS THAN Y(LY) OR
GREATER THAN Y(LY+1).
</source>
        <translation> N  2 - THE ORDINATE YL OF THE GIVEN POINT (XL,YL) IS LESS THAN Y(LY) OR
GREATER THAN Y(LY+1).
</translation>
    </message>
    <message>
        <source>iis8r
N  1 - AT LEAST TWO GRID NODES COINCIDE.
</source>
        <translation>iis8r
N  1 - AT LEAST TWO GRID NODES COINCIDE.
</translation>
    </message>
    <message>
        <source> N  1 - THE GIVEN NUMBER OF GRID NODES IS LESS THAN FOUR.
</source>
        <translation> N  1 - THE GIVEN NUMBER OF GRID NODES IS LESS THAN FOUR.
</translation>
    </message>
    <message>
        <source> N  2 - THE ABSCISSAS OF THE TABULATED VALUES OF THE INTERPOLATED FUNCTION
        ARE NOT STRICTLY MONOTONICALLY INCREASING.
</source>
        <translation> N  2 - THE ABSCISSAS OF THE TABULATED VALUES OF THE INTERPOLATED FUNCTION
        ARE NOT STRICTLY MONOTONICALLY INCREASING.
</translation>
    </message>
    <message>
        <source> N  1 - THE DENOMINATOR FOUND HAS A ROOT IN THE GIVEN INTERVAL.
</source>
        <translation> N  1 - THE DENOMINATOR FOUND HAS A ROOT IN THE GIVEN INTERVAL.
</translation>
    </message>
    <message>
        <source> N  2 - THE MATRIX FOR DETERMINING THE APPROXIMATION COEFFICIENTS IS DEGENERATE.
</source>
        <translation> N  2 - THE MATRIX FOR DETERMINING THE APPROXIMATION COEFFICIENTS IS DEGENERATE.
</translation>
    </message>
    <message>
        <source> N  1 - THE INTERPOLATION NODES LIE OUTSIDE THE INTERVAL OF DEFINITION OF THE B-SPLINES.
</source>
        <translation> N  1 - THE INTERPOLATION NODES LIE OUTSIDE THE INTERVAL OF DEFINITION OF THE B-SPLINES.
</translation>
    </message>
    <message>
        <source> N  2 - THE MATRIX FOR DETERMINING THE COEFFICIENTS IS DEGENERATE.
</source>
        <translation> N  2 - THE MATRIX FOR DETERMINING THE COEFFICIENTS IS DEGENERATE.
</translation>
    </message>
    <message>
        <source> N  1 - THE INTERPOLATED FUNCTION HAS A POLE AT THE GIVEN POINT X.
</source>
        <translation> N  1 - THE INTERPOLATED FUNCTION HAS A POLE AT THE GIVEN POINT X.
</translation>
    </message>
    <message>
        <source> N  2 - THE NUMBER OF GRID NODES IS LESS THAN 2*NN+1.
</source>
        <translation> N  2 - THE NUMBER OF GRID NODES IS LESS THAN 2*NN+1.
</translation>
    </message>
    <message>
        <source> N  3 - The first and the last elements of vector Y do not coincide.
</source>
        <translation> N  3 - The first and the last elements of vector Y do not coincide.
</translation>
    </message>
</context>
<context>
    <name>PictureFile</name>
    <message>
        <source>no picture format has the extension &quot;.%1&quot;; the name may end in .%2</source>
        <translation>no picture format has the extension &quot;.%1&quot;; the name may end in .%2</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Save the active chart as a PNG, SVG or PDF picture
Export Picture</source>
        <translation>Save the active chart as a PNG, SVG or PDF picture
Export Picture</translation>
    </message>
    <message>
        <source>Show the program&apos;s texts in Russian</source>
        <translation>Show the program&apos;s texts in Russian</translation>
    </message>
    <message>
        <source>Show the program&apos;s texts in English</source>
        <translation>Show the program&apos;s texts in English</translation>
    </message>
</context>
<context>
    <name>TaskWindows</name>
    <message>
        <source>Сплайн y(x). Задача 0</source>
        <translation>Spline y(x). Task 0</translation>
    </message>
    <message>
        <source>2D сплайны. Задача 1</source>
        <translation>2D splines. Task 1</translation>
    </message>
    <message>
        <source>2D сплайны. Задача 2</source>
        <translation>2D splines. Task 2</translation>
    </message>
    <message>
        <source>2D сплайны. Задача 3</source>
        <translation>2D splines. Task 3</translation>
    </message>
    <message>
        <source>2D сплайны. Задача 4</source>
        <translation>2D splines. Task 4</translation>
    </message>
    <message>
        <source>сплайн</source>
        <translation>spline</translation>
    </message>
    <message>
        <source>точки, через которые проводится сплайн</source>
        <translation>points the spline passes through</translation>
    </message>
    <message>
        <source>Равномерное разбиение</source>
        <translation>Uniform partition</translation>
    </message>
    <message>
        <source>Неравномерное разбиение</source>
        <translation>Non-uniform partition</translation>
    </message>
    <message>
        <source>Точки, через которые проводятся сплайны</source>
        <translation>Points the splines pass through</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>y(x)</source>
        <translation>y(x)</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
</context>
<context>
    <name>UserSpline</name>
    <message>
        <source>Spline</source>
        <translation>Spline</translation>
    </message>
    <message>
        <source>Uniform parameter</source>
        <translation>Uniform parameter</translation>
    </message>
    <message>
        <source>Chord-length parameter</source>
        <translation>Chord-length parameter</translation>
    </message>
    <message>
        <source>Centripetal parameter</source>
        <translation>Centripetal parameter</translation>
    </message>
    <message>
        <source>Nodes</source>
        <translation>Nodes</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, line %2, column %3: %4</source>
        <translation>%1, line %2, column %3: %4</translation>
    </message>
    <message>
        <source>This is not a text file: it holds a zero byte.</source>
        <translation>This is not a text file: it holds a zero byte.</translation>
    </message>
    <message>
        <source>The line is longer than %1 bytes.</source>
        <translation>The line is longer than %1 bytes.</translation>
    </message>
    <message>
        <source>More than %1 nodes: a node file holds at most that many.</source>
        <translation>More than %1 nodes: a node file holds at most that many.</translation>
    </message>
    <message>
        <source>More than two cells: a node is x and y.</source>
        <translation>More than two cells: a node is x and y.</translation>
    </message>
    <message>
        <source>A node needs two numbers, x and y, separated by a comma or a tab.</source>
        <translation>A node needs two numbers, x and y, separated by a comma or a tab.</translation>
    </message>
    <message>
        <source>This is not UTF-8 text.</source>
        <translation>This is not UTF-8 text.</translation>
    </message>
    <message>
        <source>Unknown kind &apos;%1&apos;: expected function or curve.</source>
        <translation>Unknown kind &apos;%1&apos;: expected function or curve.</translation>
    </message>
    <message>
        <source>No parameter given: expected uniform, chord or centripetal.</source>
        <translation>No parameter given: expected uniform, chord or centripetal.</translation>
    </message>
    <message>
        <source>Unknown parameter &apos;%1&apos;: expected uniform, chord or centripetal.</source>
        <translation>Unknown parameter &apos;%1&apos;: expected uniform, chord or centripetal.</translation>
    </message>
    <message>
        <source>Unknown end condition &apos;%1&apos;: expected natural, second derivative, first derivative or raw.</source>
        <translation>Unknown end condition &apos;%1&apos;: expected natural, second derivative, first derivative or raw.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs a number after it.</source>
        <translation>&apos;%1&apos; needs a number after it.</translation>
    </message>
    <message>
        <source>&apos;raw&apos; needs two numbers after it.</source>
        <translation>&apos;raw&apos; needs two numbers after it.</translation>
    </message>
    <message>
        <source>Unexpected &apos;%1&apos; after the end condition.</source>
        <translation>Unexpected &apos;%1&apos; after the end condition.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; belongs to a curve, and this file holds a function: add &apos;# kind: curve&apos;.</source>
        <translation>&apos;%1&apos; belongs to a curve, and this file holds a function: add &apos;# kind: curve&apos;.</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1.</source>
        <translation>The file cannot be opened: %1.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>The file cannot be read: %1.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>The file is larger than %1 MiB.</translation>
    </message>
    <message>
        <source>Empty cell: a number is needed here.</source>
        <translation>Empty cell: a number is needed here.</translation>
    </message>
    <message>
        <source>The number &apos;%1&apos; lies outside the range of doubles.</source>
        <translation>The number &apos;%1&apos; lies outside the range of doubles.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a finite number.</source>
        <translation>&apos;%1&apos; is not a finite number.</translation>
    </message>
    <message>
        <source>Not a number: &apos;%1&apos;.</source>
        <translation>Not a number: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The spline %1 does not stay within the range of numbers: the nodes or the end conditions are too large.</source>
        <translation>The spline %1 does not stay within the range of numbers: the nodes or the end conditions are too large.</translation>
    </message>
    <message>
        <source>The nodes have %1 x values and %2 y values.</source>
        <translation>The nodes have %1 x values and %2 y values.</translation>
    </message>
    <message>
        <source>More than %1 nodes: too many to draw.</source>
        <translation>More than %1 nodes: too many to draw.</translation>
    </message>
    <message>
        <source>Node %1 is not a pair of finite numbers.</source>
        <translation>Node %1 is not a pair of finite numbers.</translation>
    </message>
    <message>
        <source>The first derivative of %1 cannot be given at the start: the first two nodes lie at the same place.</source>
        <translation>The first derivative of %1 cannot be given at the start: the first two nodes lie at the same place.</translation>
    </message>
    <message>
        <source>The first derivative of %1 cannot be given at the end: the last two nodes lie at the same place.</source>
        <translation>The first derivative of %1 cannot be given at the end: the last two nodes lie at the same place.</translation>
    </message>
    <message>
        <source>The nodes lie too far apart to measure the chords between them.</source>
        <translation>The nodes lie too far apart to measure the chords between them.</translation>
    </message>
    <message>
        <source>Choose at least one parameter for the curve.</source>
        <translation>Choose at least one parameter for the curve.</translation>
    </message>
    <message>
        <source>Unknown value &apos;%1&apos; of &apos;closed&apos;: expected yes or no.</source>
        <translation>Unknown value &apos;%1&apos; of &apos;closed&apos;: expected yes or no.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds both ends together: write it after &apos;ends:&apos;.</source>
        <translation>&apos;%1&apos; holds both ends together: write it after &apos;ends:&apos;.</translation>
    </message>
    <message>
        <source>Unknown end condition &apos;%1&apos;: expected natural, second derivative, first derivative, raw, not-a-knot or periodic.</source>
        <translation>Unknown end condition &apos;%1&apos;: expected natural, second derivative, first derivative, raw, not-a-knot or periodic.</translation>
    </message>
    <message>
        <source>A curve is closed as a whole: write &apos;# closed: yes&apos; rather than periodic ends.</source>
        <translation>A curve is closed as a whole: write &apos;# closed: yes&apos; rather than periodic ends.</translation>
    </message>
    <message>
        <source>A curve is closed as a whole: choose a closed curve rather than periodic ends of x(t) or y(t).</source>
        <translation>A curve is closed as a whole: choose a closed curve rather than periodic ends of x(t) or y(t).</translation>
    </message>
</context>
<context>
    <name>UserSplineCommands</name>
    <message>
        <source>Node files (*.csv *.txt);;All files (*)</source>
        <translation>Node files (*.csv *.txt);;All files (*)</translation>
    </message>
</context>
<context>
    <name>velmora::DeleteNodeCommand</name>
    <message>
        <source>Delete Node</source>
        <translation>Delete Node</translation>
    </message>
</context>
<context>
    <name>velmora::EndConditionEditor</name>
    <message>
        <source>Natural</source>
        <translation>Natural</translation>
    </message>
    <message>
        <source>Second derivative</source>
        <translation>Second derivative</translation>
    </message>
    <message>
        <source>First derivative</source>
        <translation>First derivative</translation>
    </message>
    <message>
        <source>Raw numbers</source>
        <translation>Raw numbers</translation>
    </message>
    <message>
        <source>Natural: zero second derivative at the end. Second or first derivative: the value the spline takes there. Raw numbers: the library&apos;s end equation, 2 M0 + E0 M1 = E1 at the start, E2 M(n-2) + 2 M(n-1) = E3 at the end, M the second derivatives at the nodes.</source>
        <translation>Natural: zero second derivative at the end. Second or first derivative: the value the spline takes there. Raw numbers: the library&apos;s end equation, 2 M0 + E0 M1 = E1 at the start, E2 M(n-2) + 2 M(n-1) = E3 at the end, M the second derivatives at the nodes.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>value</translation>
    </message>
</context>
<context>
    <name>velmora::InsertNodeCommand</name>
    <message>
        <source>Insert Node</source>
        <translation>Insert Node</translation>
    </message>
</context>
<context>
    <name>velmora::LiveEditingCommands</name>
    <message>
        <source>Edit Nodes &amp;Mode	Ctrl+E</source>
        <translation>Edit Nodes &amp;Mode	Ctrl+E</translation>
    </message>
    <message>
        <source>Drag the nodes of your own spline with the mouse and watch the spline follow; Insert adds a node, Delete removes one</source>
        <translation>Drag the nodes of your own spline with the mouse and watch the spline follow; Insert adds a node, Delete removes one</translation>
    </message>
    <message>
        <source>Edit Nodes Mode</source>
        <translation>Edit Nodes Mode</translation>
    </message>
    <message>
        <source>&amp;Redo	Ctrl+Shift+Z</source>
        <translation>&amp;Redo	Ctrl+Shift+Z</translation>
    </message>
    <message>
        <source>Redo the last undone change</source>
        <translation>Redo the last undone change</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>&amp;Derivatives</source>
        <translation>&amp;Derivatives</translation>
    </message>
    <message>
        <source>Show the first and second derivatives of the active function spline in a window beside it</source>
        <translation>Show the first and second derivatives of the active function spline in a window beside it</translation>
    </message>
    <message>
        <source>Derivatives</source>
        <translation>Derivatives</translation>
    </message>
    <message>
        <source>C&amp;urvature</source>
        <translation>C&amp;urvature</translation>
    </message>
    <message>
        <source>Show a curvature comb along each curve of the active curve spline</source>
        <translation>Show a curvature comb along each curve of the active curve spline</translation>
    </message>
    <message>
        <source>Curvature</source>
        <translation>Curvature</translation>
    </message>
    <message>
        <source>Derivatives: %1</source>
        <translation>Derivatives: %1</translation>
    </message>
</context>
<context>
    <name>velmora::MoveNodeCommand</name>
    <message>
        <source>Move Node</source>
        <translation>Move Node</translation>
    </message>
</context>
<context>
    <name>velmora::NodeEditorDialog</name>
    <message>
        <source>Type the nodes, or paste rows copied from a spreadsheet or a file: x and y separated by a tab or a comma.</source>
        <translation>Type the nodes, or paste rows copied from a spreadsheet or a file: x and y separated by a tab or a comma.</translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation>&amp;Add Row</translation>
    </message>
    <message>
        <source>&amp;Remove Rows</source>
        <translation>&amp;Remove Rows</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>Go to the empty row at the end to type a node</source>
        <translation>Go to the empty row at the end to type a node</translation>
    </message>
    <message>
        <source>Remove the rows of the selected cells</source>
        <translation>Remove the rows of the selected cells</translation>
    </message>
    <message>
        <source>Paste rows from the clipboard at the current cell (Ctrl+V)</source>
        <translation>Paste rows from the clipboard at the current cell (Ctrl+V)</translation>
    </message>
    <message>
        <source>Parameters, each drawn as a curve of its own</source>
        <translation>Parameters, each drawn as a curve of its own</translation>
    </message>
    <message>
        <source>&amp;Uniform</source>
        <translation>&amp;Uniform</translation>
    </message>
    <message>
        <source>&amp;Chord length</source>
        <translation>&amp;Chord length</translation>
    </message>
    <message>
        <source>C&amp;entripetal</source>
        <translation>C&amp;entripetal</translation>
    </message>
    <message>
        <source>t = 0, 1, 2, ...</source>
        <translation>t = 0, 1, 2, ...</translation>
    </message>
    <message>
        <source>t grows by the distance between neighbouring nodes</source>
        <translation>t grows by the distance between neighbouring nodes</translation>
    </message>
    <message>
        <source>t grows by the square root of the distance between neighbouring nodes</source>
        <translation>t grows by the square root of the distance between neighbouring nodes</translation>
    </message>
    <message>
        <source>End conditions</source>
        <translation>End conditions</translation>
    </message>
    <message>
        <source>y(t) start</source>
        <translation>y(t) start</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>y(t) end</source>
        <translation>y(t) end</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>x(t) start</source>
        <translation>x(t) start</translation>
    </message>
    <message>
        <source>x(t) end</source>
        <translation>x(t) end</translation>
    </message>
    <message>
        <source>Node %1, %2: %3</source>
        <translation>Node %1, %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>C&amp;losed curve</source>
        <translation>C&amp;losed curve</translation>
    </message>
    <message>
        <source>The curve returns smoothly to its first node after its last: x(t) and y(t) are periodic, and the ends below are not used</source>
        <translation>The curve returns smoothly to its first node after its last: x(t) and y(t) are periodic, and the ends below are not used</translation>
    </message>
    <message>
        <source>Each end its own</source>
        <translation>Each end its own</translation>
    </message>
    <message>
        <source>Not-a-knot</source>
        <translation>Not-a-knot</translation>
    </message>
    <message>
        <source>Periodic</source>
        <translation>Periodic</translation>
    </message>
    <message>
        <source>Each end its own: the conditions below. Not-a-knot: the first two and the last two intervals each carry one cubic. Periodic: value, slope and curvature at the last node continue those at the first, whose values must be equal.</source>
        <translation>Each end its own: the conditions below. Not-a-knot: the first two and the last two intervals each carry one cubic. Periodic: value, slope and curvature at the last node continue those at the first, whose values must be equal.</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Ends</translation>
    </message>
    <message>
        <source>x(t) ends</source>
        <translation>x(t) ends</translation>
    </message>
    <message>
        <source>y(t) ends</source>
        <translation>y(t) ends</translation>
    </message>
</context>
<context>
    <name>velmora::ReplaceSplineCommand</name>
    <message>
        <source>Edit Nodes</source>
        <translation>Edit Nodes</translation>
    </message>
</context>
<context>
    <name>velmora::UserChartEditing</name>
    <message>
        <source>%1: curvature</source>
        <translation>%1: curvature</translation>
    </message>
</context>
<context>
    <name>velmora::UserSplineCommands</name>
    <message>
        <source>New &amp;Function Spline...</source>
        <translation>New &amp;Function Spline...</translation>
    </message>
    <message>
        <source>Type or paste the nodes of a function y(x) and see its cubic spline</source>
        <translation>Type or paste the nodes of a function y(x) and see its cubic spline</translation>
    </message>
    <message>
        <source>New Function Spline</source>
        <translation>New Function Spline</translation>
    </message>
    <message>
        <source>New &amp;Curve Spline...</source>
        <translation>New &amp;Curve Spline...</translation>
    </message>
    <message>
        <source>Type or paste the points of a plane curve and see it drawn with the uniform, chord-length or centripetal parameter</source>
        <translation>Type or paste the points of a plane curve and see it drawn with the uniform, chord-length or centripetal parameter</translation>
    </message>
    <message>
        <source>New Curve Spline</source>
        <translation>New Curve Spline</translation>
    </message>
    <message>
        <source>&amp;Open Nodes...</source>
        <translation>&amp;Open Nodes...</translation>
    </message>
    <message>
        <source>Open a node file (CSV) as a chart of its spline</source>
        <translation>Open a node file (CSV) as a chart of its spline</translation>
    </message>
    <message>
        <source>Open Nodes</source>
        <translation>Open Nodes</translation>
    </message>
    <message>
        <source>&amp;Save Nodes...</source>
        <translation>&amp;Save Nodes...</translation>
    </message>
    <message>
        <source>Save the nodes, end conditions and parameters of the active spline to a node file</source>
        <translation>Save the nodes, end conditions and parameters of the active spline to a node file</translation>
    </message>
    <message>
        <source>Save Nodes</source>
        <translation>Save Nodes</translation>
    </message>
    <message>
        <source>&amp;Edit Nodes...</source>
        <translation>&amp;Edit Nodes...</translation>
    </message>
    <message>
        <source>Change the nodes, end conditions and parameters of the active spline</source>
        <translation>Change the nodes, end conditions and parameters of the active spline</translation>
    </message>
    <message>
        <source>Edit Nodes</source>
        <translation>Edit Nodes</translation>
    </message>
    <message>
        <source>Copy &amp;Task as New Spline</source>
        <translation>Copy &amp;Task as New Spline</translation>
    </message>
    <message>
        <source>Open the active task&apos;s nodes, end conditions and parameters as a spline of your own to change</source>
        <translation>Open the active task&apos;s nodes, end conditions and parameters as a spline of your own to change</translation>
    </message>
    <message>
        <source>Copy Task as New Spline</source>
        <translation>Copy Task as New Spline</translation>
    </message>
    <message>
        <source>&amp;Spline</source>
        <translation>&amp;Spline</translation>
    </message>
    <message>
        <source>The chart window cannot be created.</source>
        <translation>The chart window cannot be created.</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>The node file cannot be opened.
%1</source>
        <translation>The node file cannot be opened.
%1</translation>
    </message>
    <message>
        <source>The node file %1 cannot be written.
%2</source>
        <translation>The node file %1 cannot be written.
%2</translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <translation>Untitled %1</translation>
    </message>
</context>
</TS>
