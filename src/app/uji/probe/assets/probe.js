// Probe page of the window test: checks what the shell promises the real
// front end (policy, secure context, grant, storage, navigation) from inside
// the web view and reports it as one IPC call that the test build logs.
const pelanggaran = []
document.addEventListener('securitypolicyviolation', (e) => pelanggaran.push(e.effectiveDirective))

const kirim = async (perintah, argumen = {}) =>
  JSON.parse(await window.webkit.messageHandlers.lumbira.postMessage(JSON.stringify({ perintah, argumen })))

const hasil = {}
hasil.skripSisipanDiblokir = window.__skripSisipan === undefined
hasil.gayaSisipan = getComputedStyle(document.getElementById('gaya')).color === 'rgb(1, 2, 3)'
hasil.atributGaya = getComputedStyle(document.getElementById('gaya')).fontSize === '31px'
hasil.konteksAman = window.isSecureContext === true
try {
  const h = await crypto.subtle.digest('SHA-256', new TextEncoder().encode('lumbira'))
  hasil.subtle = h.byteLength === 32
} catch {
  hasil.subtle = false
}
hasil.versi = (await kirim('plugin:app|version')).hasil
hasil.diLuarIzin = (await kirim('plugin:process|exit')).galat
hasil.bukanPerintah = (await kirim('bukan_perintah')).galat
{
  const j = await kirim('status_aplikasi')
  hasil.dispatcher = 'hasil' in j || typeof j.galat === 'string'
}
try {
  await fetch('https://contoh.invalid/')
} catch {
  /* refused either way; the violation list tells why */
}
await new Promise((r) => setTimeout(r, 200))
hasil.pelanggaran = [...new Set(pelanggaran)].sort().join(',')
// The window runs under an English desktop here: the web view must still speak Indonesian.
hasil.bahasa = navigator.language
hasil.tanggalBawaan = new Date(2026, 2, 10).toLocaleDateString()
hasil.simpananLama = localStorage.getItem('lumbira.uji.probe')
localStorage.setItem('lumbira.uji.probe', 'tersimpan')
await kirim('uji_lapor', hasil)
// Leaving our origin must be refused by the window.
location.href = 'https://contoh.invalid/keluar'
