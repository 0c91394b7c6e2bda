#pragma once
// Registers the till's device screens with the kit's screen factory: the
// printer information (12145, activity 14) and the TEF administrative
// choice (12177). The scale message (12202) and its weight entry (12203) are
// opened by the wx engine screen (CQHTelaEmissaoCupomWx::MensagemBalanca).

void RegistraTelasDispositivos();
