<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="ru">
<context>
    <name>CAboutBox</name>
    <message>
        <source>Примеры построения кубических сплайнов</source>
        <translation>Примеры построения кубических сплайнов</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>Увеличение изображения - щелчок левой кнопкой мыши,
уменьшение - щелчок левой кнопкой при нажатой &apos;Ctrl&apos;,
перетаскивание - при нажатой правой кнопке мыши.</source>
        <translation>Увеличение изображения - щелчок левой кнопкой мыши,
уменьшение - щелчок левой кнопкой при нажатой &apos;Ctrl&apos;,
перетаскивание - при нажатой правой кнопке мыши.</translation>
    </message>
    <message>
        <source>CMainFrame::PaintWindow()
Неверный параметр e=%i</source>
        <translation>CMainFrame::PaintWindow()
Неверный параметр e=%i</translation>
    </message>
    <message>
        <source>!pChart[e]-&gt;Create()
Не могу создать окно</source>
        <translation>!pChart[e]-&gt;Create()
Не могу создать окно</translation>
    </message>
    <message>
        <source>CMainFrame::ExportPicture()
Не могу записать рисунок в файл
</source>
        <translation>CMainFrame::ExportPicture()
Не могу записать рисунок в файл
</translation>
    </message>
    <message>
        <source>&amp;Export Picture...</source>
        <translation>&amp;Экспорт рисунка...</translation>
    </message>
    <message>
        <source>Окна &amp;каскадом</source>
        <translation>Окна &amp;каскадом</translation>
    </message>
    <message>
        <source>Окна &amp;горизонтально</source>
        <translation>Окна &amp;горизонтально</translation>
    </message>
    <message>
        <source>Окна &amp;вертикально</source>
        <translation>Окна &amp;вертикально</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>Export Picture</source>
        <translation>Экспорт рисунка</translation>
    </message>
</context>
<context>
    <name>CSplineDemoApp</name>
    <message>
        <source>Velmora has no documents to open: the data of its five tasks are built in.</source>
        <translation>Velmora не открывает документов: данные её пяти задач встроены в программу.</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Chart::AddArray()
Количество массивов не должно быть больше %i
Сейчас nArrays=%i</source>
        <translation>Chart::AddArray()
Количество массивов не должно быть больше %i
Сейчас nArrays=%i</translation>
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
        <translation>нет формата рисунка с расширением &quot;.%1&quot;; имя может оканчиваться на .%2</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>Save the active chart as a PNG, SVG or PDF picture
Export Picture</source>
        <translation>Сохранить активный график как рисунок PNG, SVG или PDF
Экспорт рисунка</translation>
    </message>
    <message>
        <source>Show the program&apos;s texts in Russian</source>
        <translation>Показывать тексты программы на русском языке</translation>
    </message>
    <message>
        <source>Show the program&apos;s texts in English</source>
        <translation>Показывать тексты программы на английском языке</translation>
    </message>
</context>
<context>
    <name>TaskWindows</name>
    <message>
        <source>Сплайн y(x). Задача 0</source>
        <translation>Сплайн y(x). Задача 0</translation>
    </message>
    <message>
        <source>2D сплайны. Задача 1</source>
        <translation>2D сплайны. Задача 1</translation>
    </message>
    <message>
        <source>2D сплайны. Задача 2</source>
        <translation>2D сплайны. Задача 2</translation>
    </message>
    <message>
        <source>2D сплайны. Задача 3</source>
        <translation>2D сплайны. Задача 3</translation>
    </message>
    <message>
        <source>2D сплайны. Задача 4</source>
        <translation>2D сплайны. Задача 4</translation>
    </message>
    <message>
        <source>сплайн</source>
        <translation>сплайн</translation>
    </message>
    <message>
        <source>точки, через которые проводится сплайн</source>
        <translation>точки, через которые проводится сплайн</translation>
    </message>
    <message>
        <source>Равномерное разбиение</source>
        <translation>Равномерное разбиение</translation>
    </message>
    <message>
        <source>Неравномерное разбиение</source>
        <translation>Неравномерное разбиение</translation>
    </message>
    <message>
        <source>Точки, через которые проводятся сплайны</source>
        <translation>Точки, через которые проводятся сплайны</translation>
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
        <translation>Сплайн</translation>
    </message>
    <message>
        <source>Uniform parameter</source>
        <translation>Равномерный параметр</translation>
    </message>
    <message>
        <source>Chord-length parameter</source>
        <translation>Параметр по длине хорды</translation>
    </message>
    <message>
        <source>Centripetal parameter</source>
        <translation>Центростремительный параметр</translation>
    </message>
    <message>
        <source>Nodes</source>
        <translation>Узлы</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, line %2, column %3: %4</source>
        <translation>%1, строка %2, столбец %3: %4</translation>
    </message>
    <message>
        <source>This is not a text file: it holds a zero byte.</source>
        <translation>Это не текстовый файл: в нём есть нулевой байт.</translation>
    </message>
    <message>
        <source>The line is longer than %1 bytes.</source>
        <translation>Строка длиннее %1 байт.</translation>
    </message>
    <message>
        <source>More than %1 nodes: a node file holds at most that many.</source>
        <translation>Больше %1 узлов: в файле узлов их может быть не больше.</translation>
    </message>
    <message>
        <source>More than two cells: a node is x and y.</source>
        <translation>Больше двух ячеек: узел — это x и y.</translation>
    </message>
    <message>
        <source>A node needs two numbers, x and y, separated by a comma or a tab.</source>
        <translation>Узел задаётся двумя числами, x и y, через запятую или табуляцию.</translation>
    </message>
    <message>
        <source>This is not UTF-8 text.</source>
        <translation>Это не текст в кодировке UTF-8.</translation>
    </message>
    <message>
        <source>Unknown kind &apos;%1&apos;: expected function or curve.</source>
        <translation>Неизвестный вид &apos;%1&apos;: ожидается function или curve.</translation>
    </message>
    <message>
        <source>No parameter given: expected uniform, chord or centripetal.</source>
        <translation>Параметр не задан: ожидается uniform, chord или centripetal.</translation>
    </message>
    <message>
        <source>Unknown parameter &apos;%1&apos;: expected uniform, chord or centripetal.</source>
        <translation>Неизвестный параметр &apos;%1&apos;: ожидается uniform, chord или centripetal.</translation>
    </message>
    <message>
        <source>Unknown end condition &apos;%1&apos;: expected natural, second derivative, first derivative or raw.</source>
        <translation>Неизвестное краевое условие &apos;%1&apos;: ожидается natural, second derivative, first derivative или raw.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; needs a number after it.</source>
        <translation>После &apos;%1&apos; нужно число.</translation>
    </message>
    <message>
        <source>&apos;raw&apos; needs two numbers after it.</source>
        <translation>После &apos;raw&apos; нужны два числа.</translation>
    </message>
    <message>
        <source>Unexpected &apos;%1&apos; after the end condition.</source>
        <translation>Лишнее &apos;%1&apos; после краевого условия.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; belongs to a curve, and this file holds a function: add &apos;# kind: curve&apos;.</source>
        <translation>&apos;%1&apos; относится к кривой, а в этом файле функция: добавьте &apos;# kind: curve&apos;.</translation>
    </message>
    <message>
        <source>The file cannot be opened: %1.</source>
        <translation>Не удаётся открыть файл: %1.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1.</source>
        <translation>Не удаётся прочитать файл: %1.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MiB.</source>
        <translation>Файл больше %1 МиБ.</translation>
    </message>
    <message>
        <source>Empty cell: a number is needed here.</source>
        <translation>Пустая ячейка: здесь нужно число.</translation>
    </message>
    <message>
        <source>The number &apos;%1&apos; lies outside the range of doubles.</source>
        <translation>Число &apos;%1&apos; выходит за пределы диапазона чисел double.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a finite number.</source>
        <translation>&apos;%1&apos; — не конечное число.</translation>
    </message>
    <message>
        <source>Not a number: &apos;%1&apos;.</source>
        <translation>Не число: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The spline %1 does not stay within the range of numbers: the nodes or the end conditions are too large.</source>
        <translation>Сплайн %1 выходит за пределы диапазона чисел: узлы или краевые условия слишком велики.</translation>
    </message>
    <message>
        <source>The nodes have %1 x values and %2 y values.</source>
        <translation>Значений x у узлов: %1, значений y: %2.</translation>
    </message>
    <message>
        <source>More than %1 nodes: too many to draw.</source>
        <translation>Больше %1 узлов: слишком много для построения.</translation>
    </message>
    <message>
        <source>Node %1 is not a pair of finite numbers.</source>
        <translation>Узел %1 — не пара конечных чисел.</translation>
    </message>
    <message>
        <source>The first derivative of %1 cannot be given at the start: the first two nodes lie at the same place.</source>
        <translation>Первую производную %1 нельзя задать в начале: первые два узла лежат в одной точке.</translation>
    </message>
    <message>
        <source>The first derivative of %1 cannot be given at the end: the last two nodes lie at the same place.</source>
        <translation>Первую производную %1 нельзя задать в конце: последние два узла лежат в одной точке.</translation>
    </message>
    <message>
        <source>The nodes lie too far apart to measure the chords between them.</source>
        <translation>Узлы лежат слишком далеко друг от друга, чтобы измерить хорды между ними.</translation>
    </message>
    <message>
        <source>Choose at least one parameter for the curve.</source>
        <translation>Выберите для кривой хотя бы один параметр.</translation>
    </message>
    <message>
        <source>Unknown value &apos;%1&apos; of &apos;closed&apos;: expected yes or no.</source>
        <translation>Неизвестное значение &apos;%1&apos; для &apos;closed&apos;: ожидается yes или no.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; holds both ends together: write it after &apos;ends:&apos;.</source>
        <translation>&apos;%1&apos; задаёт оба конца сразу: напишите его после &apos;ends:&apos;.</translation>
    </message>
    <message>
        <source>Unknown end condition &apos;%1&apos;: expected natural, second derivative, first derivative, raw, not-a-knot or periodic.</source>
        <translation>Неизвестное краевое условие &apos;%1&apos;: ожидается natural, second derivative, first derivative, raw, not-a-knot или periodic.</translation>
    </message>
    <message>
        <source>A curve is closed as a whole: write &apos;# closed: yes&apos; rather than periodic ends.</source>
        <translation>Кривая замыкается целиком: напишите &apos;# closed: yes&apos; вместо периодических концов.</translation>
    </message>
    <message>
        <source>A curve is closed as a whole: choose a closed curve rather than periodic ends of x(t) or y(t).</source>
        <translation>Кривая замыкается целиком: выберите замкнутую кривую вместо периодических концов x(t) или y(t).</translation>
    </message>
</context>
<context>
    <name>UserSplineCommands</name>
    <message>
        <source>Node files (*.csv *.txt);;All files (*)</source>
        <translation>Файлы узлов (*.csv *.txt);;Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>velmora::DeleteNodeCommand</name>
    <message>
        <source>Delete Node</source>
        <translation>Удаление узла</translation>
    </message>
</context>
<context>
    <name>velmora::EndConditionEditor</name>
    <message>
        <source>Natural</source>
        <translation>Естественное</translation>
    </message>
    <message>
        <source>Second derivative</source>
        <translation>Вторая производная</translation>
    </message>
    <message>
        <source>First derivative</source>
        <translation>Первая производная</translation>
    </message>
    <message>
        <source>Raw numbers</source>
        <translation>Числа библиотеки</translation>
    </message>
    <message>
        <source>Natural: zero second derivative at the end. Second or first derivative: the value the spline takes there. Raw numbers: the library&apos;s end equation, 2 M0 + E0 M1 = E1 at the start, E2 M(n-2) + 2 M(n-1) = E3 at the end, M the second derivatives at the nodes.</source>
        <translation>Естественное: нулевая вторая производная на конце. Вторая или первая производная: её значение у сплайна на конце. Числа библиотеки: краевое уравнение библиотеки, 2 M0 + E0 M1 = E1 в начале, E2 M(n-2) + 2 M(n-1) = E3 в конце, где M — вторые производные в узлах.</translation>
    </message>
    <message>
        <source>value</source>
        <translation>значение</translation>
    </message>
</context>
<context>
    <name>velmora::InsertNodeCommand</name>
    <message>
        <source>Insert Node</source>
        <translation>Вставка узла</translation>
    </message>
</context>
<context>
    <name>velmora::LiveEditingCommands</name>
    <message>
        <source>Edit Nodes &amp;Mode	Ctrl+E</source>
        <translation>&amp;Режим правки узлов	Ctrl+E</translation>
    </message>
    <message>
        <source>Drag the nodes of your own spline with the mouse and watch the spline follow; Insert adds a node, Delete removes one</source>
        <translation>Перетаскивайте мышью узлы своего сплайна и смотрите, как за ними следует сплайн; Insert добавляет узел, Delete удаляет</translation>
    </message>
    <message>
        <source>Edit Nodes Mode</source>
        <translation>Режим правки узлов</translation>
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
        <translation>&amp;Производные</translation>
    </message>
    <message>
        <source>Show the first and second derivatives of the active function spline in a window beside it</source>
        <translation>Показать первую и вторую производные активного сплайна функции в окне рядом с ним</translation>
    </message>
    <message>
        <source>Derivatives</source>
        <translation>Производные</translation>
    </message>
    <message>
        <source>C&amp;urvature</source>
        <translation>&amp;Кривизна</translation>
    </message>
    <message>
        <source>Show a curvature comb along each curve of the active curve spline</source>
        <translation>Показать гребёнку кривизны вдоль каждой кривой активного сплайна кривой</translation>
    </message>
    <message>
        <source>Curvature</source>
        <translation>Кривизна</translation>
    </message>
    <message>
        <source>Derivatives: %1</source>
        <translation>Производные: %1</translation>
    </message>
</context>
<context>
    <name>velmora::MoveNodeCommand</name>
    <message>
        <source>Move Node</source>
        <translation>Перемещение узла</translation>
    </message>
</context>
<context>
    <name>velmora::NodeEditorDialog</name>
    <message>
        <source>Type the nodes, or paste rows copied from a spreadsheet or a file: x and y separated by a tab or a comma.</source>
        <translation>Введите узлы или вставьте строки, скопированные из электронной таблицы или файла: x и y через табуляцию или запятую.</translation>
    </message>
    <message>
        <source>&amp;Add Row</source>
        <translation>&amp;Добавить строку</translation>
    </message>
    <message>
        <source>&amp;Remove Rows</source>
        <translation>&amp;Удалить строки</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Вставить</translation>
    </message>
    <message>
        <source>Go to the empty row at the end to type a node</source>
        <translation>Перейти к пустой строке в конце, чтобы ввести узел</translation>
    </message>
    <message>
        <source>Remove the rows of the selected cells</source>
        <translation>Удалить строки выделенных ячеек</translation>
    </message>
    <message>
        <source>Paste rows from the clipboard at the current cell (Ctrl+V)</source>
        <translation>Вставить строки из буфера обмена, начиная с текущей ячейки (Ctrl+V)</translation>
    </message>
    <message>
        <source>Parameters, each drawn as a curve of its own</source>
        <translation>Параметры, каждый — своей кривой</translation>
    </message>
    <message>
        <source>&amp;Uniform</source>
        <translation>&amp;Равномерный</translation>
    </message>
    <message>
        <source>&amp;Chord length</source>
        <translation>По длине &amp;хорды</translation>
    </message>
    <message>
        <source>C&amp;entripetal</source>
        <translation>&amp;Центростремительный</translation>
    </message>
    <message>
        <source>t = 0, 1, 2, ...</source>
        <translation>t = 0, 1, 2, ...</translation>
    </message>
    <message>
        <source>t grows by the distance between neighbouring nodes</source>
        <translation>t растёт на расстояние между соседними узлами</translation>
    </message>
    <message>
        <source>t grows by the square root of the distance between neighbouring nodes</source>
        <translation>t растёт на квадратный корень из расстояния между соседними узлами</translation>
    </message>
    <message>
        <source>End conditions</source>
        <translation>Краевые условия</translation>
    </message>
    <message>
        <source>y(t) start</source>
        <translation>y(t), начало</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>y(t) end</source>
        <translation>y(t), конец</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Конец</translation>
    </message>
    <message>
        <source>x(t) start</source>
        <translation>x(t), начало</translation>
    </message>
    <message>
        <source>x(t) end</source>
        <translation>x(t), конец</translation>
    </message>
    <message>
        <source>Node %1, %2: %3</source>
        <translation>Узел %1, %2: %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>C&amp;losed curve</source>
        <translation>&amp;Замкнутая кривая</translation>
    </message>
    <message>
        <source>The curve returns smoothly to its first node after its last: x(t) and y(t) are periodic, and the ends below are not used</source>
        <translation>После последнего узла кривая плавно возвращается к первому: x(t) и y(t) периодичны, а краевые условия ниже не используются</translation>
    </message>
    <message>
        <source>Each end its own</source>
        <translation>Свои на каждом конце</translation>
    </message>
    <message>
        <source>Not-a-knot</source>
        <translation>Не-узел</translation>
    </message>
    <message>
        <source>Periodic</source>
        <translation>Периодические</translation>
    </message>
    <message>
        <source>Each end its own: the conditions below. Not-a-knot: the first two and the last two intervals each carry one cubic. Periodic: value, slope and curvature at the last node continue those at the first, whose values must be equal.</source>
        <translation>Свои на каждом конце: условия ниже. Не-узел: первые два и последние два интервала несут по одной кубической параболе. Периодические: значение, наклон и кривизна в последнем узле продолжают их же в первом; значения в этих узлах должны совпадать.</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Концы</translation>
    </message>
    <message>
        <source>x(t) ends</source>
        <translation>x(t), концы</translation>
    </message>
    <message>
        <source>y(t) ends</source>
        <translation>y(t), концы</translation>
    </message>
</context>
<context>
    <name>velmora::ReplaceSplineCommand</name>
    <message>
        <source>Edit Nodes</source>
        <translation>Правка узлов</translation>
    </message>
</context>
<context>
    <name>velmora::UserChartEditing</name>
    <message>
        <source>%1: curvature</source>
        <translation>%1: кривизна</translation>
    </message>
</context>
<context>
    <name>velmora::UserSplineCommands</name>
    <message>
        <source>New &amp;Function Spline...</source>
        <translation>Новый сплайн &amp;функции...</translation>
    </message>
    <message>
        <source>Type or paste the nodes of a function y(x) and see its cubic spline</source>
        <translation>Введите или вставьте узлы функции y(x) и посмотрите её кубический сплайн</translation>
    </message>
    <message>
        <source>New Function Spline</source>
        <translation>Новый сплайн функции</translation>
    </message>
    <message>
        <source>New &amp;Curve Spline...</source>
        <translation>Новый сплайн &amp;кривой...</translation>
    </message>
    <message>
        <source>Type or paste the points of a plane curve and see it drawn with the uniform, chord-length or centripetal parameter</source>
        <translation>Введите или вставьте точки плоской кривой и посмотрите её построение с параметром равномерным, по длине хорды или центростремительным</translation>
    </message>
    <message>
        <source>New Curve Spline</source>
        <translation>Новый сплайн кривой</translation>
    </message>
    <message>
        <source>&amp;Open Nodes...</source>
        <translation>&amp;Открыть узлы...</translation>
    </message>
    <message>
        <source>Open a node file (CSV) as a chart of its spline</source>
        <translation>Открыть файл узлов (CSV) как график его сплайна</translation>
    </message>
    <message>
        <source>Open Nodes</source>
        <translation>Открыть узлы</translation>
    </message>
    <message>
        <source>&amp;Save Nodes...</source>
        <translation>&amp;Сохранить узлы...</translation>
    </message>
    <message>
        <source>Save the nodes, end conditions and parameters of the active spline to a node file</source>
        <translation>Сохранить узлы, краевые условия и параметры активного сплайна в файл узлов</translation>
    </message>
    <message>
        <source>Save Nodes</source>
        <translation>Сохранить узлы</translation>
    </message>
    <message>
        <source>&amp;Edit Nodes...</source>
        <translation>&amp;Изменить узлы...</translation>
    </message>
    <message>
        <source>Change the nodes, end conditions and parameters of the active spline</source>
        <translation>Изменить узлы, краевые условия и параметры активного сплайна</translation>
    </message>
    <message>
        <source>Edit Nodes</source>
        <translation>Изменить узлы</translation>
    </message>
    <message>
        <source>Copy &amp;Task as New Spline</source>
        <translation>Копировать &amp;задачу как новый сплайн</translation>
    </message>
    <message>
        <source>Open the active task&apos;s nodes, end conditions and parameters as a spline of your own to change</source>
        <translation>Открыть узлы, краевые условия и параметры активной задачи как собственный сплайн, чтобы изменять его</translation>
    </message>
    <message>
        <source>Copy Task as New Spline</source>
        <translation>Копировать задачу как новый сплайн</translation>
    </message>
    <message>
        <source>&amp;Spline</source>
        <translation>&amp;Сплайн</translation>
    </message>
    <message>
        <source>The chart window cannot be created.</source>
        <translation>Не удаётся создать окно графика.</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>стандартный ввод</translation>
    </message>
    <message>
        <source>The node file cannot be opened.
%1</source>
        <translation>Не удаётся открыть файл узлов.
%1</translation>
    </message>
    <message>
        <source>The node file %1 cannot be written.
%2</source>
        <translation>Не удаётся записать файл узлов %1.
%2</translation>
    </message>
    <message>
        <source>Untitled %1</source>
        <translation>Без имени %1</translation>
    </message>
</context>
</TS>
