// The database module of the front end: whether a back end answers this page at all, and
// the client of `info_database`, the frame's first question after mounting.
import { diDalamShell, invoke } from './jembatan'

export interface InfoDatabase {
  readonly lokasi: string
  readonly versiSkema: number
  readonly versiSkemaAplikasi: number
  readonly versiSqlcipher: string
  readonly modeKunci: string
  readonly ukuranByte: number
}

/** Read once at load: outside the shell the front end asks and saves nothing at start. */
export const diDalamAplikasi: boolean = diDalamShell()

/** Rejects with the "Database tidak bisa dibuka: …" text when the data could not be opened. */
export function infoDatabase(): Promise<InfoDatabase> {
  return invoke<InfoDatabase>('info_database')
}
