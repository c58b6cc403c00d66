; SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
; SPDX-License-Identifier: GPL-3.0-or-later
; A per-user installer: no administrator rights, the program in the user's own programs folder,
; a Start-menu entry, and an uninstaller that removes the program and its start at login, never
; the user's settings, list or record of what was seen.
; makensis -DVERSION=1.0.0 -DSOURCE=<the packed folder> -DOUTFILE=<setup.exe> installer.nsi
Unicode true
; A 64-bit installer for a 64-bit program (and one that 64-bit-only Wine runs).
Target amd64-unicode
!include "MUI2.nsh"

Name "Tavrinel Messenger ${VERSION}"
OutFile "${OUTFILE}"
RequestExecutionLevel user
InstallDir "$LOCALAPPDATA\Programs\Tavrinel Messenger"
InstallDirRegKey HKCU "Software\Tavrinel Messenger" "InstallDir"
SetCompressor /SOLID lzma

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Tavrinel Messenger"

!insertmacro MUI_PAGE_LICENSE "${SOURCE}\licences\GPL-3.0-or-later.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\tavrinel-messenger.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Section "Tavrinel Messenger"
    SetOutPath "$INSTDIR"
    File /r "${SOURCE}\*.*"
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortCut "$SMPROGRAMS\Tavrinel Messenger.lnk" "$INSTDIR\tavrinel-messenger.exe"
    WriteRegStr HKCU "Software\Tavrinel Messenger" "InstallDir" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Tavrinel Messenger"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "Tavrinel Messenger developers"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\tavrinel-messenger.exe"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
    ; A running program is asked to end first, so that its files can go.
    nsExec::Exec 'taskkill /IM tavrinel-messenger.exe'
    DeleteRegValue HKCU "Software\Microsoft\Windows\CurrentVersion\Run" "Tavrinel Messenger"
    Delete "$SMPROGRAMS\Tavrinel Messenger.lnk"
    RMDir /r "$INSTDIR\platforms"
    RMDir /r "$INSTDIR\styles"
    RMDir /r "$INSTDIR\translations"
    RMDir /r "$INSTDIR\licences"
    Delete "$INSTDIR\*.dll"
    Delete "$INSTDIR\qt.conf"
    Delete "$INSTDIR\tavrinel-messenger.exe"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    DeleteRegKey HKCU "Software\Tavrinel Messenger"
SectionEnd
