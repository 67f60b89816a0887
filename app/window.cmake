# main window, About box, parameter panel, the two executables
