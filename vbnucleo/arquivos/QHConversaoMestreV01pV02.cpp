/*
 * Builds a new shortcut file from the default table and renumbers the operation codes in the COO
 * logs. Both results are written to the transfer folder and reach the data folder together in the
 * final copy-back. One log record whose code has no counterpart stops the run before that, so the
 * old files remain in use.
 */
#include "vbnucleo/arquivos/QHConversaoMestreV01pV02.h"

#include <cstring>
#include <utility>

#include "vbnucleo/arquivos/QHConfirmaTransferencia.h"
#include "vbnucleo/arquivos/RegMestre.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/QHArqEx.h"
#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/registros/QHTabelaAtalhos.h"

namespace {

// The cast to a signed 32-bit value keeps the code negative even where long has 64 bits; without
// it the tests for r < 0 would take this error for success.
constexpr long QH_E_REGISTRO_INVALIDO = static_cast<int32_t>(0x800407C8u);
constexpr size_t kOffsetTipoOperacao = 64;

// Old code on the left, new code on the right. Old codes such as 6, 12 and 13 have no entry, and
// no old code leads to 22 or 23.
constexpr std::pair<uint16_t, uint16_t> kCodigos[] = {
    {1, 1},   {2, 2},   {3, 3},   {4, 4},   {5, 5},   {7, 6},   {8, 7},   {9, 8},
    {10, 9},  {11, 10}, {14, 11}, {16, 12}, {17, 13}, {18, 14}, {19, 15}, {20, 16},
    {21, 17}, {22, 18}, {23, 19}, {25, 20}, {27, 21}, {34, 24}, {35, 25}, {36, 26},
    {37, 27}, {38, 28}, {39, 29}, {40, 30}, {41, 31}, {42, 32}, {43, 33}, {50, 34},
};

}  // namespace

CQHConversaoMestreV01pV02::~CQHConversaoMestreV01pV02() { Finaliza(); }

// A return of 0 can stand for "none" because no entry in the table maps to 0.
uint16_t CQHConversaoMestreV01pV02::CodigoOperacaoV2(uint16_t codigoV1) {
    for (const auto& [v1, v2] : kCodigos) {
        if (v1 == codigoV1) return v2;
    }
    return 0;
}

long CQHConversaoMestreV01pV02::Converte(const REG_QH_VERSAO& versao) {
    // Renumbering twice would do damage: 8 becomes 7, and a second pass would make it 6. The
    // stored version is what prevents that.
    if (VersaoGrupo(versao, GetIndiceVersao()) >= 2) return 0;
    if (!EsvaziaTransferencia()) return QH_E_TRANSFERENCIA;
    // The old shortcut file stays until the copy-back replaces it whole.
    if (const long r = CriaArquivoAtalhos(); r < 0) return r;
    if (const long r = ConverteLogCOO(); r < 0) return r;
    return CopiaArquivosConvertidos(2);
}

long CQHConversaoMestreV01pV02::CriaArquivoAtalhos() {
    CQHArqEx arquivo;
    int e = arquivo.Abre(Arquivos().GetArqAtalho(Replicado, true), 'G', kTamanhoAtalho, true, true);
    if (e != 0) return StatusArquivo(e);
    for (const CQHTabelaAtalhos::Atalho& atalho : CQHTabelaAtalhos::GetTabelaPadrao()) {
        // Starts from zeros, so bytes of the record that are not assigned below do not carry stray
        // memory into the file.
        REG_QH_ATALHO registro{};
        registro.Tela = atalho.tela;
        registro.Comando = atalho.comando;
        registro.Tecla = atalho.tecla;
        registro.Modificador = atalho.modificador;
        registro.MostraAtalho = atalho.mostraAtalho;
        // Set back to 0 on each turn so that the record is appended and not written over the one
        // before.
        int64_t indice = 0;
        if ((e = arquivo.GravaBloco(&registro, &indice, kTamanhoAtalho)) != 0) {
            return StatusArquivo(e);
        }
    }
    if ((e = arquivo.Flush()) != 0) return StatusArquivo(e);
    if ((e = arquivo.Fecha()) != 0) return StatusArquivo(e);
    conversao::PontoInterrupcao("arquivo convertido");
    return 0;
}

// Each log file found by its prefix is converted on its own, under its full path. With no log
// files at all the loop does nothing and the result is 0.
long CQHConversaoMestreV01pV02::ConverteLogCOO() {
    for (const std::string& caminho :
         ListaPrefixo(Arquivos().GetArqControleCOO(Replicado, false))) {
        // Counts within one file, starting again for the next, so that the error text can name the
        // exact record.
        int64_t registro = 0;
        const long r = ConverteArquivo(
            caminho, kNomeFixo, kTamanhoLogCOO, kTamanhoLogCOO,
            [&](const uint8_t* antigo, uint8_t* novo, uint32_t) -> long {
                ++registro;
                std::memcpy(novo, antigo, kTamanhoLogCOO);
                uint16_t codigo = 0;
                std::memcpy(&codigo, antigo + kOffsetTipoOperacao, 2);
                const uint16_t novoCodigo = CodigoOperacaoV2(codigo);
                // Stops instead of writing 0, which would lose the old code for good.
                if (novoCodigo == 0) {
                    SetMensagemErro("Conversão do log de COO: o arquivo " +
                                    ExtraiNomeArquivo(caminho) + ", registro " +
                                    std::to_string(registro) + ", tem a operação " +
                                    std::to_string(codigo) + " sem código na versão 2.");
                    return QH_E_REGISTRO_INVALIDO;
                }
                // The new code goes in before the stamp, which has to cover it: a record with
                // operation 7 is stored and stamped with 6.
                std::memcpy(novo + kOffsetTipoOperacao, &novoCodigo, 2);
                return CarimbaMD5(novo, kTamanhoLogCOO) ? 0 : QH_E_REGISTRO_INVALIDO;
            });
        if (r < 0) return r;
    }
    return 0;
}
