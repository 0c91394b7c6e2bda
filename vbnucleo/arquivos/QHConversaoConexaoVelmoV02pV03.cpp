/*
 * Rewrites the product, ECF, permission and payment-form files by fixed byte offsets and filters
 * the stock balance files against their control records. Converte first lets the inherited step
 * bring the group to version 2, then stages all of its own files and commits them once with
 * version 3. The static converters fill a target that must arrive zeroed, since they leave gaps
 * between fields. Where a record carries a digest, it is stamped last.
 */
#include "vbnucleo/arquivos/QHConversaoConexaoVelmoV02pV03.h"

#include <cstring>
#include <utility>

#include "plataforma/SistemaArquivos.h"
#include "plataforma/TiposWin.h"
#include "vbnucleo/arquivos/QHConfirmaTransferencia.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/QHArqEx.h"

namespace {

constexpr uint32_t kTamanhoControleEstoque = 24;
constexpr uint32_t kTamanhoSaldo = 104;

// A text copy bounded by the narrower of the two widths: a name that filled
// its old field must not take the next field's bytes along.
void Texto(uint8_t* novo, size_t para, const uint8_t* antigo, size_t de, size_t largura) {
    CQHConversaoBase::CopiaTexto(novo + para, antigo + de, largura);
}

long Carimba(uint8_t* novo, uint32_t tamanho) {
    return CQHConversaoBase::CarimbaMD5(novo, tamanho) ? 0 : E_OUTOFMEMORY;
}

// Permission bytes: ranges kept in place, then the moves.
constexpr std::pair<size_t, size_t> kFaixasPermissao[] = {
    {0, 19},    {32, 34},   {64, 68},   {80, 84},   {96, 99},
    {128, 131}, {160, 178}, {192, 193}, {209, 214}, {224, 234},
};
// Each pair is {new offset, old offset}, unlike the ranges above, which are {first, last}. So new
// byte 179 takes old byte 237, and old byte 235 is not carried over.
constexpr std::pair<size_t, size_t> kMovidasPermissao[] = {{179, 237}, {180, 238}, {235, 236}};

}  // namespace

CQHConversaoConexaoVelmoV02pV03::~CQHConversaoConexaoVelmoV02pV03() { Finaliza(); }

long CQHConversaoConexaoVelmoV02pV03::ConverteProduto(const uint8_t* antigo, uint8_t* novo) {
    std::memcpy(novo, antigo, 72);
    // Old bytes 204 to 207 are inserted at 72, which pushes old 72 to 103 up to 76 to 107. Old 202
    // and 104 then supply the two-byte values at 108 and 110.
    std::memcpy(novo + 72, antigo + 204, 4);
    std::memcpy(novo + 76, antigo + 72, 32);
    std::memcpy(novo + 108, antigo + 202, 2);
    std::memcpy(novo + 110, antigo + 104, 2);
    Texto(novo, 128, antigo, 181, 16);  // reference
    // The old name has 52 bytes, but the next field starts at 264, so the new one has room for
    // 120. The copy is bounded by 52 because the NCM follows at old offset 158.
    Texto(novo, 144, antigo, 106, 52);  // name
    Texto(novo, 264, antigo, 158, 18);  // NCM
    std::memcpy(novo + 282, antigo + 176, 5);
    return Carimba(novo, 336);
}

long CQHConversaoConexaoVelmoV02pV03::ConverteECF(const uint8_t* antigo, uint8_t* novo) {
    std::memcpy(novo, antigo, 36);
    // From here on the copied fields move up by 4 bytes, leaving 36 to 39 zero. Old bytes 131 to
    // 170 and byte 193 are not carried over, so their places stay zero as well.
    std::memcpy(novo + 40, antigo + 36, 3);
    Texto(novo, 43, antigo, 39, 10);
    Texto(novo, 53, antigo, 49, 30);
    Texto(novo, 83, antigo, 79, 22);
    Texto(novo, 105, antigo, 101, 30);
    Texto(novo, 175, antigo, 171, 12);
    Texto(novo, 187, antigo, 183, 8);
    std::memcpy(novo + 195, antigo + 191, 2);
    std::memcpy(novo + 198, antigo + 194, 4);
    return Carimba(novo, 248);
}

long CQHConversaoConexaoVelmoV02pV03::ConvertePermissao(const uint8_t* antigo, uint8_t* novo) {
    // Both ends are included, hence the + 1: {32, 34} copies 3 bytes. Bytes outside the ranges and
    // moves become zero, and the record gets no digest.
    for (const auto& [de, ate] : kFaixasPermissao)
        std::memcpy(novo + de, antigo + de, ate - de + 1);
    for (const auto& [para, de] : kMovidasPermissao) novo[para] = antigo[de];
    return 0;
}

long CQHConversaoConexaoVelmoV02pV03::ConverteFormaPagto(const uint8_t* antigo, uint8_t* novo) {
    std::memcpy(novo, antigo, 4);
    // The copied fields after the first 4 bytes move up by 8, leaving 4 to 11 zero: old 4 goes to
    // 12, 16 to 24, 68 to 76 and 84 to 92.
    Texto(novo, 12, antigo, 4, 12);
    Texto(novo, 24, antigo, 16, 52);
    Texto(novo, 76, antigo, 68, 16);
    std::memcpy(novo + 92, antigo + 84, 5);
    return Carimba(novo, 144);
}

long CQHConversaoConexaoVelmoV02pV03::Converte(const REG_QH_VERSAO& versao) {
    if (VersaoGrupo(versao, GetIndiceVersao()) >= 3) return 0;
    // versao still holds the number from before the run, so a group at 1 is converted here while
    // one at 2 passes straight through. The inherited step commits on its own; if a later step
    // fails, the group stays at version 2.
    if (const long r = CQHConversaoConexaoVelmoV01pV02::Converte(versao); r < 0) return r;
    // Repeated after the inherited step, so that the commit below picks up only files staged for
    // version 3.
    if (!EsvaziaTransferencia()) return QH_E_TRANSFERENCIA;
    const CQHArquivos& a = Arquivos();
    // Adapts the two-argument converters to Conversor by dropping the period number, which is 0
    // for fixed names.
    auto converte = [&](const std::string& caminho, uint32_t antigo, uint32_t novo,
                        long (*conversor)(const uint8_t*, uint8_t*)) {
        return ConverteArquivo(caminho, kNomeFixo, antigo, novo,
                               [conversor](const uint8_t* velho, uint8_t* registro, uint32_t) {
                                   return conversor(velho, registro);
                               });
    };
    if (const long r =
            converte(a.GetArqProdutoServico(Replicado, false), 240, 336, ConverteProduto);
        r < 0) {
        return r;
    }
    if (const long r = converte(a.GetArqEmissoraECF(Replicado, false), 240, 248, ConverteECF);
        r < 0) {
        return r;
    }
    if (const long r = SelecionaSaldosEstoque(); r < 0) return r;
    if (const long r =
            converte(a.GetArqUsuarioPermissao(Replicado, false), 256, 256, ConvertePermissao);
        r < 0) {
        return r;
    }
    if (const long r = converte(a.GetArqFormaPagto(Replicado, false), 128, 144, ConverteFormaPagto);
        r < 0) {
        return r;
    }
    // One commit covers the files staged above, so they change layout together with the version.
    return CopiaArquivosConvertidos(3);
}

long CQHConversaoConexaoVelmoV02pV03::SelecionaSaldosEstoque() {
    const std::string caminhoControle = Arquivos().GetArqCtrlEstoque(Replicado, false);
    // Without control records there is nothing to filter by, so the balances stay as they are and
    // the step goes on.
    if (!sistemaarquivos::ArquivoComum(caminhoControle)) return 0;
    CQHArqEx controle;
    int e = controle.Abre(caminhoControle, 'L', kTamanhoControleEstoque, false, true);
    if (e != 0) return StatusArquivo(e);
    const int64_t n = static_cast<int64_t>(controle.GetLength() / kTamanhoControleEstoque) - 1;
    for (int64_t i = 1; i <= n; ++i) {
        uint8_t registro[kTamanhoControleEstoque] = {};
        if ((e = controle.LeRegistro(i, registro)) != 0) return StatusArquivo(e);
        uint32_t filial = 0;
        uint16_t valor = 0;
        std::memcpy(&filial, registro, 4);
        std::memcpy(&valor, registro + 20, 2);
        // The record number i in the control file selects the balance file, so the position of a
        // control record is its link to the balances.
        const std::string saldo = Arquivos().MontaArquivoSequencia(
            Arquivos().GetArqSaldoEstoque(Replicado, false), static_cast<int32_t>(i), 4);
        if (!sistemaarquivos::ArquivoComum(saldo)) continue;
        CQHArqEx origem;
        CQHArqEx destino;
        if ((e = origem.Abre(saldo, 'L', kTamanhoSaldo, false, true)) != 0) return StatusArquivo(e);
        if ((e = destino.Abre(NaTransferencia(saldo), 'G', kTamanhoSaldo, true, true)) != 0) {
            return StatusArquivo(e);
        }
        const int64_t m = static_cast<int64_t>(origem.GetLength() / kTamanhoSaldo) - 1;
        for (int64_t j = 1; j <= m; ++j) {
            uint8_t linha[kTamanhoSaldo] = {};
            if ((e = origem.LeRegistro(j, linha)) != 0) return StatusArquivo(e);
            uint32_t filialLinha = 0;
            uint16_t valorLinha = 0;
            std::memcpy(&filialLinha, linha + 32, 4);
            std::memcpy(&valorLinha, linha + 40, 2);
            // Both values must be nonzero and equal to the control record's. With control values 3
            // and 7, a line with 3 and 7 is kept, while 3 and 8 or 0 and 7 are dropped. A control
            // record with a zero in either field keeps no line at all.
            if (filialLinha == 0 || filialLinha != filial || valorLinha == 0 ||
                valorLinha != valor) {
                continue;
            }
            int64_t indice = 0;
            // Lines are copied unchanged, but dropped ones leave no hole, so a kept line can end
            // up with a lower record number.
            if ((e = destino.GravaBloco(linha, &indice, kTamanhoSaldo)) != 0)
                return StatusArquivo(e);
        }
        origem.Fecha();
        // Reached even when no line matched; the staged file then holds no balances and still
        // takes the old file's place at the commit.
        if ((e = destino.Flush()) != 0) return StatusArquivo(e);
        if ((e = destino.Fecha()) != 0) return StatusArquivo(e);
        conversao::PontoInterrupcao("arquivo convertido");
    }
    return 0;
}
