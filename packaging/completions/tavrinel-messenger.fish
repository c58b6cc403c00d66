# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# fish completion for tavrinel-messenger
complete -c tavrinel-messenger -f
complete -c tavrinel-messenger -s h -l help -d 'Show the options'
complete -c tavrinel-messenger -s v -l version -d 'Show the version'
complete -c tavrinel-messenger -l minimized -d 'Start with the settings window minimized'
complete -c tavrinel-messenger -l start -d 'Start the flashes'
complete -c tavrinel-messenger -l stop -d 'Stop the flashes'
complete -c tavrinel-messenger -l toggle -d 'Start or stop the flashes'
complete -c tavrinel-messenger -l pause -x -a '90s 5m 15m 30m 1h 2h 1d' -d 'Pause the flashes for a while'
complete -c tavrinel-messenger -l resume -d 'End a pause'
complete -c tavrinel-messenger -l status -d 'Say whether and how it runs'
complete -c tavrinel-messenger -l stats -d 'Say how many flashes were seen'
complete -c tavrinel-messenger -l days -x -a '7 14 30 366' -n '__fish_seen_argument -l stats' -d 'With --stats: the last N days'
complete -c tavrinel-messenger -l json -n '__fish_seen_argument -l status -l stats' -d 'With --status or --stats: as one JSON object'
