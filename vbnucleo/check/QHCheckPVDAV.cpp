/*
 * Checks the PV/DAV control file and then the monthly PV/DAV files, adding a message for each rule
 * a record breaks. Executa runs the control file first, and a negative result there ends the group
 * before the months are walked. The table kTipos drives the monthly part by pairing each path with
 * a record length and a checking routine. The header routine also follows its texts and child
 * lists through the buffer shared in CheckBuffer. Texts are read for the period in PeriodoAtual,
 * which the control check sets to 0 and which must be nonzero for them to be read.
 */
#include "vbnucleo/check/QHCheckPVDAV.h"

#include "vbnucleo/arquivos/QHArqBufferPVDAV.h"
#include "vbnucleo/arquivos/QHArqBufferPVDAVCtrl.h"
#include "vbnucleo/arquivos/RegPVDAV.h"
#include "vbnucleo/check/QHCheckBuffer.h"
#include "vbnucleo/check/QHCheckMensagens.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"

using namespace mensagenscheck;

// The routines copy raw file bytes over these structs, so the build must stop if a field moves;
// otherwise each rule would test its neighbour's bytes.
static_assert(offsetof(REG_QH_PVDAV, VlrTotalItens) == 40);
static_assert(offsetof(REG_QH_PVDAV, QtdTotalItens) == 48);
static_assert(offsetof(REG_QH_PVDAV, VlrTotalAPagar) == 56);
static_assert(offsetof(REG_QH_PVDAV, PonteiroTitulo) == 80);
static_assert(offsetof(REG_QH_PVDAV, PonteiroCliente) == 96);
static_assert(offsetof(REG_QH_PVDAV, DataEmissaoCF) == 108);
static_assert(offsetof(REG_QH_PVDAV, PonteiroCF) == 112);
static_assert(offsetof(REG_QH_PVDAV, DataEmissaoCNF) == 116);
static_assert(offsetof(REG_QH_PVDAV, PonteiroCNF) == 120);
static_assert(offsetof(REG_QH_PVDAV, QuantidadeItem) == 140);
static_assert(offsetof(REG_QH_PVDAV, PonteiroFormaPagto) == 144);
static_assert(offsetof(REG_QH_PVDAV, PonteiroCondicaoPagto) == 148);
static_assert(offsetof(REG_QH_PVDAV, HoraGravacao) == 164);
static_assert(offsetof(REG_QH_PVDAV, NumeroCOOCNF) == 180);
static_assert(offsetof(REG_QH_PVDAV, TipoPVDAV) == 189);
static_assert(offsetof(REG_QH_PVDAV, TipoDescontoDigitado) == 190);
static_assert(offsetof(REG_QH_PVDAV, Reservado194) == 194);
static_assert(offsetof(REG_QH_PVDAV, QuantidadeLog) == 236);
static_assert(offsetof(REG_QH_PVDAV_CTRL, Reservado13) == 13);

namespace {

constexpr uint8_t kErro = CQHDadosTipoMensagem::kErro;
constexpr int64_t kMaximo = INT64_MAX;

// One PV/DAV kind: its label, path getter, record length and routine.
struct TipoArquivoPVDAV {
    const char* rotulo;
    // Each kind names its own path getter as a member pointer, which lets one loop serve them all.
    std::string (CQHArquivos::*prefixo)(bool, bool) const;
    // Must be the size of the struct that the routine in the same row copies. The compiler does
    // not compare the two, so they have to be changed together.
    uint32_t tamanho;
    void (CQHCheckPVDAV::*rotina)(const uint8_t*);
};

// The order of the rows is the order of the walk and of the report.
constexpr TipoArquivoPVDAV kTipos[] = {
    {"PV/DAV", &CQHArquivos::GetArqPVDAV, sizeof(REG_QH_PVDAV),
     &CQHCheckPVDAV::VerificaRegistroPVDAV},
    {"PV/DAV Item", &CQHArquivos::GetArqPVDAVItem, sizeof(REG_QH_PVDAV_ITEM),
     &CQHCheckPVDAV::VerificaRegistroPVDAVItem},
    {"PV/DAV Item Composição", &CQHArquivos::GetArqPVDAVComposicao,
     sizeof(REG_QH_PVDAV_ITEM_COMPOSICAO), &CQHCheckPVDAV::VerificaRegistroPVDAVItemComposicao},
    {"PV/DAV Item Lote", &CQHArquivos::GetArqPVDAVLoteItem, sizeof(REG_QH_PVDAV_ITEM_LOTE),
     &CQHCheckPVDAV::VerificaRegistroPVDAVItemLote},
    {"PV/DAV Parcela", &CQHArquivos::GetArqPVDAVParcela, sizeof(REG_QH_PVDAV_PARCELA),
     &CQHCheckPVDAV::VerificaRegistroPVDAVParcela},
    {"PV/DAV Relacionamento", &CQHArquivos::GetArqPVDAVRelacionamento,
     sizeof(REG_QH_PVDAV_RELACIONAMENTO), &CQHCheckPVDAV::VerificaRegistroPVDAVRelacionamento},
    {"PV/DAV Info OS", &CQHArquivos::GetArqPVDAVInfoOS, sizeof(REG_QH_PVDAV_INFOOS),
     &CQHCheckPVDAV::VerificaRegistroPVDAVInfoOS},
    {"PV/DAV Log", &CQHArquivos::GetArqPVDAVLog, sizeof(REG_QH_PVDAV_LOG),
     &CQHCheckPVDAV::VerificaRegistroPVDAVLog},
};

}  // namespace

long CQHCheckPVDAV::Executa(const _REG_QH_FILTRO_CHECKPS& filtro) {
    // A negative result from the control file is returned at once, without the monthly files; zero
    // or more goes on to them.
    return ExecutaGrupo(filtro.PVDAV, "PV DAV", [this] {
        const long resultado = VerificaPVDAVControle();
        return resultado < 0 ? resultado : VerificaArquivosPVDAV();
    });
}

long CQHCheckPVDAV::VerificaPVDAVControle() {
    // The control file belongs to no month, so a period left from another walk must not remain in
    // force.
    PeriodoAtual = 0;
    CQHArqBufferPVDAVCtrl* controle = nullptr;
    // A missing CheckBuffer is turned into E_FAIL, so both kinds of failure take the same path:
    // one message, then the status goes back and ends the group.
    const long status =
        CheckBuffer == nullptr ? E_FAIL : CheckBuffer->GetBufferPVDAVCtrl(&controle);
    if (status < 0) {
        AdicionaMensagem(kFalhaInicializacao, kErro);
        return status;
    }
    // A base without a control file is accepted: nothing is reported, no frame is opened, and the
    // monthly files are still checked.
    if (controle->ExisteArquivo(1, 0, false) == 0) return 0;
    const std::string caminho = Arquivos().GetArqPVDAVCtrl(GetBaseLocal(), false);
    return ExecutaArquivo("PV/DAV Controle", [&] {
        return VerificaArquivo(caminho, nullptr, sizeof(REG_QH_PVDAV_CTRL),
                               [this](const uint8_t* r) { VerificaRegistroPVDAVCtrl(r); });
    });
}

// Walks the kinds one after another and leaves at the first negative result, so the kinds after it
// are not read. Faults inside the records are messages and do not stop the loop by themselves.
long CQHCheckPVDAV::VerificaArquivosPVDAV() {
    long resultado = 0;
    for (const TipoArquivoPVDAV& tipo : kTipos) {
        const std::string prefixo = (Arquivos().*tipo.prefixo)(GetBaseLocal(), false);
        // The month walk takes prefix + yyyymm + ".DAT" only, so the control
        // file QHPVDAVC.DAT is never walked as a month of "QHPV".
        resultado = ExecutaArquivo(tipo.rotulo, [&] {
            return VerificaArquivosPeriodo(prefixo, false, tipo.tamanho,
                                           [&](const uint8_t* r) { (this->*tipo.rotina)(r); });
        });
        if (resultado < 0) return resultado;
    }
    return resultado;
}

// Fetches the buffer for the callers below and reports a failure itself, so they just return on
// null. The message is added at each call, so a header record can repeat it for its texts and
// lists.
CQHArqBufferPVDAV* CQHCheckPVDAV::BufferPVDAV() {
    CQHArqBufferPVDAV* buffer = nullptr;
    if (CheckBuffer == nullptr || CheckBuffer->GetBufferPVDAV(&buffer) < 0) {
        AdicionaMensagem(kFalhaInicializacao, kErro);
        return nullptr;
    }
    return buffer;
}

void CQHCheckPVDAV::VerificaTextoPVDAV(uint64_t posicao) {
    // The buffer is taken before the position is looked at.
    CQHArqBufferPVDAV* buffer = BufferPVDAV();
    // Position 0 means that the record has no text, and period 0 that there is no month to look
    // in. Neither is a fault.
    if (buffer == nullptr || posicao == 0 || PeriodoAtual == 0) return;
    // The period has to be open before ArqPVDAVTextos is read below. Any result but 0 counts as
    // failure here, not just a negative one.
    if (buffer->AbrirPeriodo(static_cast<int32_t>(PeriodoAtual), 'L', false) != 0) {
        AdicionaMensagem(kFalhaAbrir, kErro);
        return;
    }
    VerificaRegistroTexto(&buffer->ArqPVDAVTextos, static_cast<int64_t>(posicao));
}

// The member pointer picks the child file inside the buffer, so that items, instalments, relations
// and logs share one path. It is applied only after the null check.
void CQHCheckPVDAV::VerificaFilhosPVDAV(uint32_t primeiro, uint32_t quantidade, ArquivoPVDAV filhos,
                                        const char* campo) {
    CQHArqBufferPVDAV* buffer = BufferPVDAV();
    if (buffer == nullptr) return;
    VerificaFilhosPeriodo(buffer, quantidade, primeiro, &(buffer->*filhos), campo, false);
}

// Treats a single optional record as a list: position 7 becomes first 7 with count 1, and position
// 0 becomes an empty list, which has no child to read.
void CQHCheckPVDAV::VerificaInfoDAVOS(uint32_t posicao) {
    VerificaFilhosPVDAV(posicao, posicao != 0 ? 1 : 0, &CQHArqBufferPVDAV::ArqPVDAVInfoOS,
                        "Info DAV-OS");
}

void CQHCheckPVDAV::VerificaLoteItem(uint32_t posicao) {
    VerificaFilhosPVDAV(posicao, posicao != 0 ? 1 : 0, &CQHArqBufferPVDAV::ArqPVDAVLoteItem,
                        "Lote Item");
}

void CQHCheckPVDAV::VerificaRegistroPVDAVCtrl(const uint8_t* bytes) {
    const auto r = CopiaRegistro<REG_QH_PVDAV_CTRL>(bytes);
    VerificaFilial(r.PonteiroFilial, true);
    // 6 (pre-sale and DAV in one series) is a control value only.
    static constexpr uint8_t kTipos[] = {1, 2, 4, 6};
    // The local kTipos hides the table of the same name above; here it is the set of values
    // allowed in the control record.
    VerificaConjunto("Tipo PV/DAV", r.TiposPVDAV, kTipos);
    VerificaFiller(r.Reservado13, sizeof r.Reservado13);
}

// Works on a copy for the fields and keeps the raw bytes for the checksum. Reservado128 is no
// filler despite its name: its first element is the position of the first relation record and its
// second the count.
void CQHCheckPVDAV::VerificaRegistroPVDAV(const uint8_t* bytes) {
    const auto r = CopiaRegistro<REG_QH_PVDAV>(bytes);
    // The three totals start at 1, so a header with a zero total is reported, as is a negative
    // one.
    VerificaFaixa("Valor Total Itens", 1, kMaximo, r.VlrTotalItens.int64);
    VerificaFaixa("Quantidade Total Itens", 1, kMaximo, r.QtdTotalItens.int64);
    VerificaFaixa("Valor Total A Pagar", 1, kMaximo, r.VlrTotalAPagar.int64);
    VerificaTextoPVDAV(r.PonteiroMensagem);
    VerificaTextoPVDAV(r.PonteiroTitulo);
    VerificaTabelaPreco(r.PonteiroTabelaPrecoProduto);
    VerificaTabelaPreco(r.PonteiroTabelaPrecoServico);
    VerificaCliente(r.PonteiroCliente, false);
    VerificaVendedor(r.PonteiroVendedor);
    VerificaFilial(r.PonteiroFilial, true);
    // A zero date is accepted, since a PV/DAV need not have a coupon. The same date serves the
    // coupon pointer here and the COO number further down.
    VerificaData(r.DataEmissaoCF, "Data Emissão Cupom Fiscal", false);
    VerificaCupomFiscal(r.DataEmissaoCF, r.PonteiroCF);
    VerificaData(r.DataEmissaoCNF, "Data Emissão Cupom Não Fiscal", false);
    VerificaCupomFiscal(r.DataEmissaoCNF, r.PonteiroCNF);
    // ChaveAgrupadorPVDAV is a plain grouping number stored as given: no rule.
    VerificaFilhosPVDAV(r.Reservado128[0], r.Reservado128[1],
                        &CQHArqBufferPVDAV::ArqPVDAVRelacionamento, "Relacionamento");
    VerificaFilhosPVDAV(r.PonteiroItem, r.QuantidadeItem, &CQHArqBufferPVDAV::ArqPVDAVItem, "Item");
    VerificaFormaPagto(r.PonteiroFormaPagto, true);
    VerificaCondicaoPagto(r.PonteiroCondicaoPagto, true);
    VerificaFilhosPVDAV(r.PonteiroParcela, r.QuantidadeParcela, &CQHArqBufferPVDAV::ArqPVDAVParcela,
                        "Parcela");
    VerificaData(r.DataGravacao, "Data Gravação", true);
    VerificaHora(r.HoraGravacao, "Hora Gravação", true);
    // The COO number is looked up together with the emission date of its own document, so the two
    // pairs must not be crossed.
    VerificaLogCOOData(r.DataEmissaoCF, r.NumeroCOOCF, false);
    VerificaLogCOOData(r.DataEmissaoCNF, r.NumeroCOOCNF, false);
    VerificaInfoDAVOS(r.PonteiroInfoOS);
    static constexpr uint8_t kTiposPVDAV[] = {1, 2, 4};
    VerificaConjunto("Tipo PV/DAV", r.TipoPVDAV, kTiposPVDAV);
    VerificaTipoValorPercentual(r.TipoDescontoDigitado);
    static constexpr uint8_t kSituacoes[] = {1, 2, 4, 6, 8, 10, 12, 14, 16, 32, 64, 128, 255};
    // Compared as whole values, not bit by bit: 6 is listed and passes, while 3 is not listed and
    // is reported.
    VerificaConjunto("Situação PVDAV", r.Situacao, kSituacoes);
    VerificaFaturadoSemCupom(r);
    VerificaIndicador("Excluído", r.Excluido);
    VerificaIndicador("Desconto Autorizado", r.DescontoAutorizado);
    VerificaFiller(r.Reservado194, sizeof r.Reservado194);
    VerificaFilhosPVDAV(r.PonteiroLog, r.QuantidadeLog, &CQHArqBufferPVDAV::ArqPVDAVLog, "Log");
    // Takes the raw record over its full length and not single fields.
    VerificaMD5(bytes, sizeof r);
}

// Warns about a record whose situation has the fiscal coupon bit but which names no document. The
// bit is tested with a mask, so combined situations count too, and excluded records are skipped.
void CQHCheckPVDAV::VerificaFaturadoSemCupom(const REG_QH_PVDAV& r) {
    if (r.Excluido != 0 || (r.Situacao & CQHDadosPVDAV::kSituacaoCupomFiscal) == 0) return;
    // Either the COO number or the pointer is enough to count as a link.
    const bool cupom = r.NumeroCOOCF != 0 || r.PonteiroCF != 0;
    const bool comprovante = r.NumeroCOOCNF != 0 || r.PonteiroCNF != 0;
    // One link of any kind suffices: a record with just NumeroCOOCNF filled gives no warning.
    if (!cupom && !comprovante) AdicionaRegistro(CQHDadosTipoMensagem::kAviso, kFaturadoSemCupom);
}
