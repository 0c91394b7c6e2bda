/*
 * Rewrites summary-map headers at the same length, working on copies in the transfer folder until
 * the copy-back. Converte hands each record to ConverteCabecalho, which keeps the first 223 bytes,
 * clears the rest, fills an empty COO range and stamps the digest.
 */
#include "vbnucleo/arquivos/QHConversaoMapaResumoV01pV02.h"

#include <cstring>

#include "plataforma/TiposWin.h"
#include "vbnucleo/arquivos/StatusArquivos.h"

namespace {

// Version 1 header: bytes kept, and the COO fields of the rule.
constexpr size_t kBytesMantidos = 223;
constexpr size_t kOffsetCOOReducaoZ = 196;
constexpr size_t kOffsetCOOInicial = 200;
constexpr size_t kOffsetCOOFinal = 204;

}  // namespace

CQHConversaoMapaResumoV01pV02::~CQHConversaoMapaResumoV01pV02() { Finaliza(); }

// novo must be a separate 272-byte buffer: it is cleared before antigo is read, so converting in
// place would lose the record.
long CQHConversaoMapaResumoV01pV02::ConverteCabecalho(const uint8_t* antigo, uint8_t* novo) {
    std::memset(novo, 0, kTamanhoCabecalho);
    std::memcpy(novo, antigo, kBytesMantidos);
    uint32_t inicial = 0;
    uint32_t final = 0;
    std::memcpy(&inicial, antigo + kOffsetCOOInicial, 4);
    std::memcpy(&final, antigo + kOffsetCOOFinal, 4);
    // Both ends must be zero for the rule to apply. 1234 with 0 and 0 gives 1234 and 1234, but 9
    // with 0 and 10 stays 0 and 10.
    if (inicial == 0 && final == 0) {
        std::memcpy(novo + kOffsetCOOInicial, antigo + kOffsetCOOReducaoZ, 4);
        std::memcpy(novo + kOffsetCOOFinal, antigo + kOffsetCOOReducaoZ, 4);
    }
    // Comes after the range is filled, because the digest must cover the new values.
    return CarimbaMD5(novo, kTamanhoCabecalho) ? 0 : E_OUTOFMEMORY;
}

long CQHConversaoMapaResumoV01pV02::Converte(const REG_QH_VERSAO& versao) {
    if (VersaoGrupo(versao, GetIndiceVersao()) >= 2) return 0;
    if (!EsvaziaTransferencia()) return QH_E_TRANSFERENCIA;
    const long r =
        ConverteArquivo(Arquivos().GetArqMapaResumo(Replicado, false), kNomeDia, kTamanhoCabecalho,
                        kTamanhoCabecalho, [](const uint8_t* antigo, uint8_t* novo, uint32_t) {
                            return ConverteCabecalho(antigo, novo);
                        });
    if (r < 0) return r;
    return CopiaArquivosConvertidos(2);
}
