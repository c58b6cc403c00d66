# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# bash completion for tavrinel-messenger
_tavrinel_messenger()
{
    local cur prev
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}
    case $prev in
        --pause)
            COMPREPLY=($(compgen -W '90s 5m 15m 30m 1h 2h 1d' -- "$cur"))
            return
            ;;
        --status)
            COMPREPLY=($(compgen -W '--json' -- "$cur"))
            return
            ;;
        --stats)
            COMPREPLY=($(compgen -W '--json --days' -- "$cur"))
            return
            ;;
        --days)
            COMPREPLY=($(compgen -W '7 14 30 366' -- "$cur"))
            return
            ;;
    esac
    COMPREPLY=($(compgen -W '--help --version --minimized --start --stop --toggle --pause --resume --status --stats' -- "$cur"))
}
complete -F _tavrinel_messenger tavrinel-messenger
