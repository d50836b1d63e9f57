// Probe of the updater flow through the real shell: check, download and
// install with the progress channel, then restart. The test's server offers
// the release once, so the restarted program finds nothing newer and stops.
const kirim = async (perintah, argumen = {}) =>
  JSON.parse(await window.webkit.messageHandlers.lumbira.postMessage(JSON.stringify({ perintah, argumen })))

const pesan = []
window.__lumbiraSaluran = (id, m) => pesan.push({ id, m })

const cek = await kirim('plugin:updater|check', { timeout: 30000 })
if (!cek.hasil) {
  await kirim('uji_lapor_pembaruan', { cek })
} else {
  const pasang = await kirim('plugin:updater|download_and_install', { rid: cek.hasil.rid, saluran: 7 })
  const urutan = pesan.map((p) => p.m.event)
  const jumlah = pesan.filter((p) => p.m.event === 'Progress').reduce((n, p) => n + p.m.data.chunkLength, 0)
  const mulai = pesan.find((p) => p.m.event === 'Started')
  await kirim('uji_lapor_pembaruan', {
    versi: cek.hasil.version,
    sekarang: cek.hasil.currentVersion,
    pasang,
    saluranBenar: pesan.every((p) => p.id === 7),
    awal: urutan[0],
    akhir: urutan[urutan.length - 1],
    cocokPanjang: mulai && mulai.m.data.contentLength === jumlah,
  })
  if ('hasil' in pasang) {
    const ulang = await kirim('plugin:process|restart')
    await kirim('uji_lapor_mulai_ulang_gagal', ulang)
  }
}
