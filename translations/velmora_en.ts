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
</TS>
