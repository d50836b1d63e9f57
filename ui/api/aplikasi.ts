// The shell's own facts about the running program.
import { invoke } from './jembatan'

/** The installed version text, answered by the shell ("0.1.5"). */
export function versiAplikasi(): Promise<string> {
  return invoke<string>('plugin:app|version')
}
