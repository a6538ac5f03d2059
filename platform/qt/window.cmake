# The window side: the host widget of a child window, its screen picture and device context, the
# modal message box, and the translators behind TranslateText.
list(APPEND PLATFORM_QT_SOURCES
    qt_message_box.cpp
    qt_translation.cpp
    qt_screen_dc.cpp
    qt_window_host.cpp
    screen_picture.cpp
)
