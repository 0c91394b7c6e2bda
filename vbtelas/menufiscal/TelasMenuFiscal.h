#pragma once
// The fiscal menu's dialogs in the kit's screen factory: 12118 Menu Fiscal,
// 12119 fiscal-memory reading, 12137 MFD mirror, 12209 Ato Cotepe 17/04
// files, 12197 PAF-ECF registers, 12205 and 12204 the coupon and
// peripherals exports. A lent printer access comes in the
// context (ContextoTela::acessoECF).

// Registers the makers; the framework's application start calls it.
void RegistraTelasMenuFiscal();
