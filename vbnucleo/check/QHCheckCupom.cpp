/*
 * Walks the day files of the coupon kinds and passes each record to the routine its kind names in
 * kTipos. A run goes from Executa to VerificaArquivosCupom, which splits the files among threads
 * when there is a message list to fill and otherwise, or when the split can't be prepared, takes
 * the kinds one by one. The record routines copy the disk bytes into a typed record, test its
 * fields and follow its pointers into other files of the same day. Those lookups rely on
 * PeriodoAtual being the day under check, and what they find becomes lines in the current
 * ListaMensagens.
 */
#include "vbnucleo/check/QHCheckCupom.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <iterator>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "vbnucleo/arquivos/QHArqBufferCupom.h"
#include "vbnucleo/arquivos/RegCupom.h"
#include "vbnucleo/check/QHCheckBuffer.h"
#include "vbnucleo/check/QHCheckMensagens.h"
#include "vbnucleo/registros/QHDadosCupom.h"

using namespace mensagenscheck;

// Records are read as raw disk bytes and copied whole into these structs, so a field that moved
// would make the rules read its neighbours. These offsets stop the build when an edit shifts the
// layout: a 4-byte field inserted before DataEmissao, for instance, would no longer leave it at
// 140.
static_assert(offsetof(REG_QH_CUPOM, VlrTotalItens) == 48);
static_assert(offsetof(REG_QH_CUPOM, VlrTotalAPagar) == 56);
static_assert(offsetof(REG_QH_CUPOM, PonteiroMD5Emissor) == 96);
static_assert(offsetof(REG_QH_CUPOM, ChaveCompostaIntegracao) == 112);
static_assert(offsetof(REG_QH_CUPOM, DataEmissao) == 140);
static_assert(offsetof(REG_QH_CUPOM, HoraEmissao) == 144);
static_assert(offsetof(REG_QH_CUPOM, HoraGravacao) == 152);
static_assert(offsetof(REG_QH_CUPOM, PonteiroVendedor) == 160);
static_assert(offsetof(REG_QH_CUPOM, PonteiroTabelaPrecoProduto) == 168);
static_assert(offsetof(REG_QH_CUPOM, PonteiroTabelaPrecoServico) == 172);
static_assert(offsetof(REG_QH_CUPOM, TipoOrigem) == 217);
static_assert(offsetof(REG_QH_CUPOM, NotaFiscalGerada) == 218);
static_assert(offsetof(REG_QH_CUPOM, Reservado243) == 243);
static_assert(offsetof(REG_QH_CUPOM_ITEM, VlrUnitario) == 8);
static_assert(offsetof(REG_QH_CUPOM_ITEM, VlrTotalItem) == 40);
static_assert(offsetof(REG_QH_CUPOM_ITEM, VlrFinalItem) == 88);
static_assert(offsetof(REG_QH_CUPOM_ITEM, PonteiroProdutoServicoChave) == 196);
static_assert(offsetof(REG_QH_CUPOM_ITEM, CasasDecimaisValorUnitario) == 258);
static_assert(offsetof(REG_QH_CUPOM_ITEM, IndicadorIAT) == 259);
static_assert(offsetof(REG_QH_CUPOM_ITEM, SituacaoTributaria) == 260);
static_assert(offsetof(REG_QH_CUPOM_ITEM, Reservado264) == 264);
static_assert(offsetof(REG_QH_CUPOM_ITEM_LOTE, Reservado30) == 30);
static_assert(offsetof(REG_QH_CUPOM_ESPELHO, Reservado5) == 5);

namespace {

constexpr uint8_t kErro = CQHDadosTipoMensagem::kErro;
// Upper bound for ranges that limit only the low end; no signed 64-bit value exceeds it.
constexpr int64_t kMaximo = INT64_MAX;

// One coupon kind: its label, path getter, record length and routine.
struct TipoArquivoCupom {
    // Put into both the start and the end line of the kind, in the single walk and in the merged
    // one.
    const char* rotulo;
    // Called with the base-local flag and false; its result is the path up to the date, to which
    // each day's yyyymmdd and ".DAT" are added.
    std::string (CQHArquivos::*prefixo)(bool, bool) const;
    // Must be the size of the struct that rotina copies, since the routine receives a bare pointer
    // and can't check the length itself.
    uint32_t tamanho;
    // A member pointer rather than a bound call, so that each thread can run it on its own object.
    void (CQHCheckCupom::*rotina)(const uint8_t*);
};

// The position here is the indice of VerificaArquivoCupom and the tipo of a task, and it sets the
// order of the lines. Moving a row therefore changes the output of both walks, and a new kind
// needs its row here to be walked at all.
constexpr TipoArquivoCupom kTipos[] = {
    {"cupom fiscal", &CQHArquivos::GetArqCupomCupom, sizeof(REG_QH_CUPOM),
     &CQHCheckCupom::VerificaRegistroCupom},
    {"cupom espelho", &CQHArquivos::GetArqCupomEspelho, sizeof(REG_QH_CUPOM_ESPELHO),
     &CQHCheckCupom::VerificaRegistroCupomEspelho},
    {"cupom item", &CQHArquivos::GetArqCupomItem, sizeof(REG_QH_CUPOM_ITEM),
     &CQHCheckCupom::VerificaRegistroCupomItem},
    {"cupom item lote", &CQHArquivos::GetArqCupomItemLote, sizeof(REG_QH_CUPOM_ITEM_LOTE),
     &CQHCheckCupom::VerificaRegistroCupomItemLote},
    {"cupom pagamento", &CQHArquivos::GetArqCupomPagamento, sizeof(REG_QH_CUPOM_PAGAMENTO),
     &CQHCheckCupom::VerificaRegistroCupomPagamento},
    {"cupom parcela", &CQHArquivos::GetArqCupomParcela, sizeof(REG_QH_CUPOM_PARCELA),
     &CQHCheckCupom::VerificaRegistroCupomParcela},
    {"cupom forma pagamento", &CQHArquivos::GetArqCupomFormaPagto,
     sizeof(REG_QH_CUPOM_FORMA_PAGAMENTO), &CQHCheckCupom::VerificaRegistroCupomFormaPagamento},
    {"cupom índice parcela pagamento", &CQHArquivos::GetArqCupomIndiceParcelaPagto,
     sizeof(REG_QH_CUPOM_INDICE_PARCELA_PAGTO),
     &CQHCheckCupom::VerificaRegistroCupomIndiceParcelaPagto},
    {"cupom TEF", &CQHArquivos::GetArqCupomTEF, sizeof(REG_QH_CUPOM_TEF),
     &CQHCheckCupom::VerificaRegistroCupomTEF},
    {"cupom cheque", &CQHArquivos::GetArqCupomCheque, sizeof(REG_QH_CUPOM_CHEQUE),
     &CQHCheckCupom::VerificaRegistroCupomCheque},
    {"cupom dados cliente", &CQHArquivos::GetArqCupomDadosCliente,
     sizeof(REG_QH_CUPOM_DADOS_CLIENTE), &CQHCheckCupom::VerificaRegistroCupomDadosCliente},
    {"cupom nota fiscal", &CQHArquivos::GetArqCupomNotaFiscal, sizeof(REG_QH_CUPOM_NOTA_FISCAL),
     &CQHCheckCupom::VerificaRegistroCupomNotaFiscal},
    {"cupom movimento caixa", &CQHArquivos::GetArqCupomMovimentoCaixa,
     sizeof(REG_QH_CUPOM_MOVIMENTO_CAIXA), &CQHCheckCupom::VerificaRegistroCupomMovimentoCaixa},
};

}  // namespace

long CQHCheckCupom::Executa(const _REG_QH_FILTRO_CHECKPS& filtro) {
    return ExecutaGrupo(filtro.Cupom, "CUPOM", [this] { return VerificaArquivosCupom(); });
}

// indice isn't checked against the table, so callers must keep it below the number of rows.
long CQHCheckCupom::VerificaArquivoCupom(size_t indice) {
    const TipoArquivoCupom& tipo = kTipos[indice];
    const std::string prefixo = (Arquivos().*tipo.prefixo)(GetBaseLocal(), false);
    return ExecutaArquivo(tipo.rotulo, [&] {
        return VerificaArquivosPeriodo(prefixo, true, tipo.tamanho,
                                       [&](const uint8_t* r) { (this->*tipo.rotina)(r); });
    });
}

long CQHCheckCupom::VerificaArquivosCupom() {
    // The split needs a list because it collects lines per file and then copies them into
    // ListaMensagens. A true return means the work was done, even if it ended in an error, which
    // m_resultadoPartes then carries.
    if (ListaMensagens != nullptr && VerificaArquivosEmPartes()) return m_resultadoPartes;
    long resultado = 0;
    for (size_t i = 0; i < std::size(kTipos); ++i) {
        resultado = VerificaArquivoCupom(i);
        // A negative result ends the run at this kind, and the later kinds get no start line.
        if (resultado < 0) return resultado;
    }
    return resultado;
}

// Works in three steps: list the tasks, let the threads fill each task's own result, then merge
// after the join. It gives false only before a task has run, so the caller can start over alone
// without doubling the files' lines.
bool CQHCheckCupom::VerificaArquivosEmPartes() {
    // One task per day file of each kind, walked by up to kThreads threads,
    // each with its own object, buffers (not shared between threads) and
    // lines; the group's connection is not needed by these kinds.
    struct Tarefa {
        size_t tipo = 0;
        std::string caminho;
        uint32_t dia = 0;
        // One list per file, so threads never write to a common one and the lines can be put in
        // order later.
        T_Lista<CQHDadosTipoMensagem> lista;
        bool aberto = false;
        long resultado = 0;
        uint32_t periodo = 0;
        int64_t posicao = 0;
    };
    std::vector<std::unique_ptr<Tarefa>> tarefas;
    // Tasks are grouped by kind, in the order of kTipos and with the days as ArquivosPeriodo lists
    // them. The merge below depends on this grouping.
    for (size_t t = 0; t < std::size(kTipos); ++t) {
        const std::string prefixo = (Arquivos().*kTipos[t].prefixo)(GetBaseLocal(), false);
        for (std::string& caminho : ArquivosPeriodo(prefixo, true)) {
            // Names of the list are prefix + yyyymmdd + ".DAT".
            const auto dia =
                static_cast<uint32_t>(std::stoul(caminho.substr(caminho.size() - 12, 8)));
            auto tarefa = std::make_unique<Tarefa>();
            tarefa->tipo = t;
            // Moved only after the day was cut from it. For a name ending in "20240315.DAT" the
            // last 12 characters start at the date, and 8 of them give 20240315.
            tarefa->caminho = std::move(caminho);
            tarefa->dia = dia;
            tarefas.push_back(std::move(tarefa));
        }
    }
    // Held through unique_ptr because check keeps the address of the buffer beside it; moving an
    // Executor would leave that pointer behind.
    struct Executor {
        CQHCheckCupom check;
        CQHCheckBuffer buffer;
    };
    auto prepara = [this](Executor* e) {
        // The flag has to be set before Inicializa, as the buffer passes it on to every file
        // buffer it makes.
        e->buffer.BaseLocal = GetBaseLocal();
        e->check.SetBaseLocal(GetBaseLocal());
        e->check.CheckBuffer = &e->buffer;
        e->check.TravaConexao = TravaConexao;
        e->check.TipoMensagemReferencia = TipoMensagemReferencia;
        // The buffer comes first, and if it fails the check object isn't initialised at all.
        return e->buffer.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()) >= 0 &&
               e->check.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()) >= 0;
    };
    // No thread without a file to take: each costs its own buffers.
    const size_t quantas = std::clamp<size_t>(
        std::min<size_t>(std::thread::hardware_concurrency(), tarefas.size()), 1, kThreads);
    // With 3 files on 16 processors this makes 3 objects, with 40 files it makes kThreads, and
    // with no file, or when hardware_concurrency gives 0, it makes 1.
    std::vector<std::unique_ptr<Executor>> executores;
    for (size_t t = 0; t < quantas; ++t) {
        executores.push_back(std::make_unique<Executor>());
        // No thread has started yet, so leaving here needs no join.
        if (!prepara(executores.back().get())) return false;
    }
    // Ticket counter: each proxima++ hands out an index once, so a task is touched by one thread
    // only and needs no lock. A thread that draws short files simply draws more of them.
    std::atomic<size_t> proxima{0};
    auto trabalha = [&](Executor* e) {
        for (size_t i = proxima++; i < tarefas.size(); i = proxima++) {
            Tarefa& t = *tarefas[i];
            const TipoArquivoCupom& tipo = kTipos[t.tipo];
            // Redirects the object's lines to the task in hand; this must come before the walk of
            // the file.
            e->check.ListaMensagens = &t.lista;
            t.aberto = e->check.VerificaArquivoPeriodo(
                t.caminho, t.dia, true, tipo.tamanho,
                [&](const uint8_t* r) { (e->check.*tipo.rotina)(r); }, &t.resultado);
            // Saved now because the same object goes on to another file and overwrites both
            // values.
            t.periodo = e->check.PeriodoAtual;
            t.posicao = e->check.PosicaoRegistro;
        }
        // Leaves the object without a pointer into a task's list.
        e->check.ListaMensagens = nullptr;
    };
    std::vector<std::thread> threads;
    // Starts at 1, since executor 0 belongs to the calling thread.
    for (size_t t = 1; t < quantas; ++t) {
        try {
            threads.emplace_back(trabalha, executores[t].get());
        } catch (const std::system_error&) {
            // Tasks aren't assigned in advance, so a missing thread loses none: those already
            // running draw its share from the counter.
            break;
        }
    }
    // This thread takes files too, and the rest when no thread could start.
    trabalha(executores[0].get());
    // The merge reads the tasks without a lock, which is allowed only once every thread has ended.
    for (std::thread& t : threads) t.join();
    // The lines as one walk gives them: kinds in order, each kind's days in
    // order up to a day file that did not open.
    m_resultadoPartes = 0;
    // Runs on across the kinds and is never reset, which works because the tasks of a kind lie
    // together.
    size_t proxima_tarefa = 0;
    for (size_t t = 0; t < std::size(kTipos); ++t) {
        AdicionaMensagem(FormataMensagem(mensagenscheck::kInicioArquivo, kTipos[t].rotulo),
                         CQHDadosTipoMensagem::kInformacao);
        bool segue = true;
        for (; proxima_tarefa < tarefas.size() && tarefas[proxima_tarefa]->tipo == t;
             ++proxima_tarefa) {
            const Tarefa& tarefa = *tarefas[proxima_tarefa];
            // Skipped tasks still move the cursor, or the next kind would not find its first one.
            // If the second of three days doesn't open, the lines of days one and two are kept and
            // those of day three are dropped, although a thread walked it.
            if (!segue) continue;
            for (int m = 0; m < tarefa.lista.GetQuantidade(); ++m)
                ListaMensagens->Adiciona(tarefa.lista.GetRef(m));
            // Leaves this object's position where a single walk would have left it, at the last
            // file counted.
            PeriodoAtual = tarefa.periodo;
            PosicaoRegistro = tarefa.posicao;
            m_resultadoPartes = tarefa.resultado;
            segue = tarefa.aberto && tarefa.resultado >= 0;
        }
        // Returns before the end line, so a kind that failed has a start line only, just as the
        // later kinds have none.
        if (m_resultadoPartes < 0) return true;
        AdicionaMensagem(FormataMensagem(mensagenscheck::kFimArquivo, kTipos[t].rotulo),
                         CQHDadosTipoMensagem::kInformacao);
    }
    return true;
}

// The getter used here has no open flag, so the buffer comes back without a day chosen; callers
// open the day or hand the buffer to a routine together with its file.
CQHArqBufferCupom* CQHCheckCupom::BufferCupom() {
    CQHArqBufferCupom* buffer = nullptr;
    if (CheckBuffer == nullptr || CheckBuffer->GetBufferCupom(&buffer) < 0) {
        AdicionaMensagem(kFalhaInicializacao, kErro);
        return nullptr;
    }
    return buffer;
}

void CQHCheckCupom::VerificaTextoCupom(uint64_t posicao) {
    // 0 means the record has no text, and it passes without touching the buffer.
    if (posicao == 0) return;
    CQHArqBufferCupom* buffer = BufferCupom();
    // With no day under check there is no file to look in, so the text is left unchecked.
    if (buffer == nullptr || PeriodoAtual == 0) return;
    if (buffer->AbrirPeriodo(static_cast<int32_t>(PeriodoAtual), 'L', true) != 0) {
        AdicionaMensagem(kFalhaAbrir, kErro);
        return;
    }
    VerificaRegistroTexto(&buffer->ArqCupomTexto, static_cast<int64_t>(posicao));
}

void CQHCheckCupom::VerificaFilhosCupom(uint32_t primeiro, uint32_t quantidade, ArquivoCupom filhos,
                                        const char* campo) {
    CQHArqBufferCupom* buffer = BufferCupom();
    if (buffer == nullptr) return;
    // The count goes before the first position here, the reverse of this method's own parameters.
    // Swapped numbers would still compile and check the wrong children.
    VerificaFilhosPeriodo(buffer, quantidade, primeiro, &(buffer->*filhos), campo, true);
}

void CQHCheckCupom::VerificaPosicaoCupom(uint32_t posicao, ArquivoCupom filho, const char* campo) {
    if (posicao == 0) return;
    CQHArqBufferCupom* buffer = BufferCupom();
    if (buffer == nullptr) return;
    if (buffer->AbrirPeriodo(static_cast<int32_t>(PeriodoAtual), 'L', true) != 0) {
        AdicionaMensagem(kFalhaAbrir, kErro);
        return;
    }
    // Sized for an item record. The length test below must come before the read, because
    // LeRegistro fills this fixed array; a longer record kind is reported as an invalid reference.
    // The content isn't examined, only whether the record can be read.
    std::array<uint8_t, sizeof(REG_QH_CUPOM_ITEM)> registro{};
    CQHArqEx& arquivo = buffer->*filho;
    if (arquivo.GetTamanhoRegistro() > registro.size() ||
        arquivo.LeRegistro(posicao, registro.data()) != 0)
        AdicionaRegistro(TipoMensagemReferencia, kReferenciaInvalida, campo, posicao);
}

void CQHCheckCupom::VerificaRegistroCupom(const uint8_t* bytes) {
    const auto r = CopiaRegistro<REG_QH_CUPOM>(bytes);
    // A coupon the printer cancelled before its first item (a till stopped
    // right after opening it) is a legal document of total 0.
    const int64_t minimo =
        r.Situacao == CQHDadosCupom::kSituacaoCancelado && r.QuantidadeItem == 0 ? 0 : 1;
    // With minimo 0 a total of 0 passes and a negative one is still reported. A cancelled coupon
    // that has items keeps the minimum of 1.
    VerificaFaixa("Valor Total Itens", minimo, kMaximo, r.VlrTotalItens.int64);
    VerificaFaixa("Valor Total A Pagar", minimo, kMaximo, r.VlrTotalAPagar.int64);
    VerificaTextoCupom(r.PonteiroMensagem);
    VerificaTextoCupom(r.PonteiroMD5Emissor);
    VerificaChave(r.ChaveCompostaPVDAV, false);
    VerificaChave(r.ChaveCompostaIntegracao, false);
    // The companion of a manual invoice, a manual-sale record and a
    // stand-alone invoice hold a paper note's number, which no printer logged.
    if (r.TipoOrigem != CQHDadosCupom::kOrigemTelaCupom &&
        r.TipoOrigem != CQHDadosCupom::kOrigemTelaRVM &&
        r.TipoOrigem != CQHDadosCupom::kOrigemNFAvulsa)
        VerificaLogCOOData(r.DataMovimentacao, r.NumeroCOO, false);
    VerificaECF(r.PonteiroEmissorECF, false);
    VerificaData(r.DataMovimentacao, "Data Movimentação", true);
    VerificaData(r.DataEmissao, "Data Emissão", true);
    VerificaHora(r.HoraEmissao, "Hora Emissão", true);
    VerificaData(r.DataGravacao, "Data Gravação", true);
    VerificaHora(r.HoraGravacao, "Hora Gravação", true);
    VerificaCliente(r.PonteiroCliente, false);
    VerificaVendedor(r.PonteiroVendedor);
    VerificaFilial(r.PonteiroFilial, true);
    VerificaTabelaPreco(r.PonteiroTabelaPrecoProduto);
    VerificaTabelaPreco(r.PonteiroTabelaPrecoServico);
    // For PonteiroItem 101 and QuantidadeItem 3 the records 101, 102 and 103 are looked up in the
    // item file of the same day.
    VerificaFilhosCupom(r.PonteiroItem, r.QuantidadeItem, &CQHArqBufferCupom::ArqCupomItem, "Item");
    VerificaFilhosCupom(r.PonteiroPagamento, r.QuantidadePagamento,
                        &CQHArqBufferCupom::ArqCupomPagamento, "Pagamento");
    VerificaFilhosCupom(r.PonteiroItemEspelho, r.QuantidadeItemEspelho,
                        &CQHArqBufferCupom::ArqCupomEspelho, "Espelho");
    VerificaPosicaoCupom(r.PonteiroDadosCliente, &CQHArqBufferCupom::ArqCupomDadosCliente,
                         "Dados Cliente");
    VerificaPosicaoCupom(r.PonteiroNotaFiscal, &CQHArqBufferCupom::ArqCupomNotaFiscal,
                         "Dados Nota Fiscal");
    VerificaUsuario(r.PonteiroUsuario, true);
    VerificaUsuario(r.PonteiroUsuarioCancelamento, false);
    VerificaTipoValorPercentual(r.TipoDescontoDigitado);
    // Single bits, compared as whole values: a combination such as 3 isn't in the set, and neither
    // is 0.
    static constexpr uint8_t kOrigens[] = {1, 2, 4, 8, 16, 32, 64, 128};
    VerificaConjunto("Origem", r.TipoOrigem, kOrigens);
    VerificaIndicador("Gerou Nota Fiscal", r.NotaFiscalGerada);
    // 3 is left out on purpose of the set, so listing a range 0 to 4 instead would accept a value
    // this rule reports.
    static constexpr uint8_t kSituacoes[] = {0, 1, 2, 4};
    VerificaConjunto("Situação", r.Situacao, kSituacoes);
    VerificaIndicador("Excluído", r.Excluido);
    VerificaIndicador("Integrado Base Central", r.IntegradoBaseCentral);
    VerificaIndicador("Integrado Fiscal", r.IntegradoFiscal);
    VerificaIndicador("Integrado Contábil", r.IntegradoContabil);
    VerificaIndicador("Integrado Financeiro", r.IntegradoFinanceiro);
    VerificaIndicador("Integrado Estoque", r.IntegradoEstoque);
    VerificaData(r.DataEmissaoNotaManual, "Data Emissão Nota Manual", false);
    VerificaChave(r.ChaveQuemGerou, false);
    VerificaIndicador("Desconto Autorizado", r.DescontoAutorizado);
    VerificaFiller(r.Reservado243, sizeof r.Reservado243);
    // Takes the disk bytes at their full length, so the sum covers the filler and every field
    // above.
    VerificaMD5(bytes, sizeof r);
}

void CQHCheckCupom::VerificaRegistroCupomEspelho(const uint8_t* bytes) {
    const auto r = CopiaRegistro<REG_QH_CUPOM_ESPELHO>(bytes);
    // Hides the file-level kTipos inside this routine; these are the allowed bytes of one field,
    // not the table of kinds.
    static constexpr uint8_t kTipos[] = {1, 2, 3, 4, 5, 6, 7};
    VerificaConjunto("Tipo Movimentação", r.TipoMovimentacao, kTipos);
    VerificaFiller(r.Reservado5, sizeof r.Reservado5);
}

void CQHCheckCupom::VerificaRegistroCupomItem(const uint8_t* bytes) {
    const auto r = CopiaRegistro<REG_QH_CUPOM_ITEM>(bytes);
    // The minimum of 1 reports both 0 and negative values in these four fields, with no exception
    // for cancelled items like the one coupons have.
    VerificaFaixa("Quantidade", 1, kMaximo, r.Quantidade.int64);
    VerificaFaixa("Valor Unitário", 1, kMaximo, r.VlrUnitario.int64);
    VerificaFaixa("Valor Total Item", 1, kMaximo, r.VlrTotalItem.int64);
    VerificaFaixa("Valor Final Item", 1, kMaximo, r.VlrFinalItem.int64);
    VerificaTextoCupom(r.PonteiroComplemento);
    VerificaProdutoServicoChave(r.PonteiroProdutoServicoChave, true);
    // Unlike the coupon's item list, this is a single position in the day's batch file, and 0
    // passes.
    VerificaPosicaoCupom(r.PonteiroLote, &CQHArqBufferCupom::ArqCupomItemLote, "Item Lote");
    VerificaTexto(r.CodigoAliquota, sizeof r.CodigoAliquota, "Código Aliquota", false);
    VerificaTexto(r.CodigoSituacaoTributaria, sizeof r.CodigoSituacaoTributaria,
                  "Código SituacaoTributaria", false);
    VerificaTexto(r.CodigoCSOSN, sizeof r.CodigoCSOSN, "Código CSOSN", false);
    VerificaTexto(r.CodigoTributacaoSaidaIPI, sizeof r.CodigoTributacaoSaidaIPI,
                  "Código TributacaoSaidaIPI", false);
    VerificaTexto(r.CodigoCFOP, sizeof r.CodigoCFOP, "Código CFOP", false);
    static constexpr uint8_t kTiposAliquota[] = {0, 1};
    VerificaConjunto("Tipo Alíquota", r.TipoAliquota, kTiposAliquota);
    VerificaFaixa8("Situação Item", 1, 2, r.SituacaoItem);
    VerificaTipoValorPercentual(r.TipoDescontoDigitado);
    VerificaTipoProdutoServico(r.TipoProdutoServico);
    VerificaFaixa8("Casas Decimais Valor Unítário", 2, 3, r.CasasDecimaisValorUnitario);
    static constexpr uint8_t kIAT[] = {'A', 'T'};
    VerificaConjunto("Indicador IAT", r.IndicadorIAT, kIAT);
    VerificaSituacaoTributaria(r.SituacaoTributaria);
    // Checked as a 0/1 indicator in spite of the field's name; the bytes treated as filler start
    // at 264.
    VerificaIndicador("Integrado Estoque", r.Reservado263);
    VerificaFiller(r.Reservado264, sizeof r.Reservado264);
    VerificaMD5(bytes, sizeof r);
}

void CQHCheckCupom::VerificaRegistroCupomItemLote(const uint8_t* bytes) {
    const auto r = CopiaRegistro<REG_QH_CUPOM_ITEM_LOTE>(bytes);
    // Only the tail is tested here; the fields before offset 30 are accepted as they are.
    VerificaFiller(r.Reservado30, sizeof r.Reservado30);
}
