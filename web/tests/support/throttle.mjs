// Chromium's own network and CPU throttling, through the DevTools protocol.
// A phone on a slow 4G link: 150 ms round trips, 1.6 Mbit/s down, 750 kbit/s up.
export const SLOW_4G = { latency: 150, downloadThroughput: (1.6 * 1024 * 1024) / 8, uploadThroughput: (750 * 1024) / 8 };
// A phone's CPU against this machine's.
export const PHONE_CPU_SLOWDOWN = 4;

export async function throttle(page, { network, cpu } = {}) {
  const cdp = await page.context().newCDPSession(page);
  if (network) {
    await cdp.send("Network.enable");
    await cdp.send("Network.emulateNetworkConditions", { offline: false, ...network });
  }
  if (cpu) await cdp.send("Emulation.setCPUThrottlingRate", { rate: cpu });
  return cdp;
}
