// The frame of the LFPD file: the counters, the loading of the branch and
// coupons, the order of the blocks, block 9 and the writing.
#include "vbnucleo/sped/QHGeradorArquivoCotepe3505.h"

#include <cstdio>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "plataforma/GravacaoAtomica.h"
#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/sped/ConfereLeituraSped.h"

namespace {

// Runs one generation from the branch and period to the finished file. Loading resets the blocks,
// counters and lookups and fetches the coupon positions; the blocks are then built in memory and
// written in one go at the end. Lines gather in m_blocos and their numbers in m_contadores, which
// block 9 turns into totals, so a counted register has to go through Adiciona or AdicionaCabeca.
// This table is read by TipoRegistro value: a new kind needs its code at the same position here,
// or the 9900 lines name the wrong register.
constexpr const char* kCodigos[CQHGeradorArquivoCotepe3505::kQuantidadeTipos] = {
    "0000", "0001", "0005", "0015", "0020", "0100", "0125", "0150", "0175", "0200",
    "0400", "0990", "A001", "A020", "A200", "A300", "A350", "A990", "B001", "B990",
    "C001", "C020", "C300", "C550", "C600", "C990", "D001", "D990", "E001", "E990",
    "H001", "H020", "H990", "8001", "8990", "9001", "9900", "9999",
};

}  // namespace

CQHGeradorArquivoCotepe3505::CQHGeradorArquivoCotepe3505() = default;

// GerarArquivo releases the positions itself; this covers an exception that leaves it before that
// step.
CQHGeradorArquivoCotepe3505::~CQHGeradorArquivoCotepe3505() { LiberaLista(&PosicoesCupons); }

std::string CQHGeradorArquivoCotepe3505::GetNomeTipoRegistro(int tipo) {
    if (tipo < 0 || tipo >= kQuantidadeTipos) return {};
    return kCodigos[tipo];
}

std::string CQHGeradorArquivoCotepe3505::GetNomeArquivo() {
    // After a successful generation this is the path really written. Before one it is built from
    // the destination folder, and an empty folder gives an empty name, which GravarArquivo
    // refuses.
    if (!m_nomeArquivo.empty()) return m_nomeArquivo;
    const std::string pasta = GetDiretorioDestino();
    return pasta.empty() ? std::string() : pasta + "/AtoCotepe3505.txt";
}

void CQHGeradorArquivoCotepe3505::InicializarContador() {
    m_contadores.fill(0);
    // 9900's own line and 9999 are counted ahead of block 9.
    m_contadores[R9900] = 1;
    // Starting at 1 gives 9999 its own 9900 line and a place in the total, though its line is
    // added last and without counting.
    m_contadores[R9999] = 1;
}

void CQHGeradorArquivoCotepe3505::AdicionaRegistroContador(TipoRegistro tipo) {
    if (tipo < 0 || tipo >= kQuantidadeTipos) throw std::invalid_argument("TipoRegistro");
    ++m_contadores[tipo];
}

uint32_t CQHGeradorArquivoCotepe3505::GetRegistroContador(TipoRegistro tipo) const {
    if (tipo < 0 || tipo >= kQuantidadeTipos) throw std::invalid_argument("TipoRegistro");
    return m_contadores[tipo];
}

void CQHGeradorArquivoCotepe3505::AdicionaLinha(Bloco bloco, const std::string& linha) {
    m_blocos[bloco].Adiciona(linha);
}

void CQHGeradorArquivoCotepe3505::Adiciona(Bloco bloco, TipoRegistro tipo, std::string linha) {
    AdicionaLinha(bloco, linha);
    AdicionaRegistroContador(tipo);
}

void CQHGeradorArquivoCotepe3505::AdicionaCabeca(Bloco bloco, TipoRegistro tipo,
                                                 std::string linha) {
    // A001 and C001 tell whether their block has content, which is known only once the body is
    // built, so they are put in front afterwards.
    m_blocos[bloco].AdicionaNaFrente(linha);
    AdicionaRegistroContador(tipo);
}

bool CQHGeradorArquivoCotepe3505::Confere(long resultado, int operacao) {
    return ConfereLeituraSped(GetConexoes(), resultado, operacao);
}

long CQHGeradorArquivoCotepe3505::CarregarDadosEmpresa() {
    for (CLinhasBloco& b : m_blocos) b.Libera();
    m_participantes.clear();
    m_produtos.clear();
    m_mapas.Limpa();
    m_naturezas.clear();
    InicializarContador();
    LiberaLista(&PosicoesCupons);
    CQHBufferDados* conexao = GetConexoes();
    DadosFilial.Limpar();
    long status = conexao->LeBufferFilial(PonteiroFilial, &DadosFilial);
    if (status < 0) return status;
    DadosAtoCotepe.Limpar();
    status = conexao->GetDadosAtoCotepe(PonteiroFilial, &DadosAtoCotepe);
    // A refused status that is not negative becomes -1, because GerarArquivo tests only for values
    // below zero.
    if (!Confere(status, OperacaoAcesso_GetDadosAtoCotepe)) return status < 0 ? status : -1;
    // Every situation and origin, cancelled coupons included.
    _REG_QH_FILTRO_CUPOMPS filtro{};
    filtro.DataMovimentacaoInicial = DataInicial;
    filtro.DataMovimentacaoFinal = DataFinal;
    filtro.PonteiroFilial = PonteiroFilial;
    status = conexao->BuscaPonteirosCupomFiscal(filtro, &PosicoesCupons);
    // A failed search would make a file without its coupons.
    if (!Confere(status, OperacaoAcesso_BuscaPonteirosCupomFiscal)) {
        return status < 0 ? status : -1;
    }
    return 0;
}

bool CQHGeradorArquivoCotepe3505::GerarArquivo(uint32_t filial, uint32_t dataInicial,
                                               uint32_t dataFinal) {
    // Otherwise GetNomeArquivo would answer the previous run's path and a changed destination
    // folder would be ignored.
    m_nomeArquivo.clear();
    PonteiroFilial = filial;
    DataInicial = dataInicial;
    DataFinal = dataFinal;
    bool ok = CarregarDadosEmpresa() >= 0 && MontarBloco_A() && MontarBloco_B() &&
              MontarBloco_C();
    // Block C is the coupons' last reader: their positions are not held
    // through the other blocks and the writing.
    LiberaLista(&PosicoesCupons);
    // Block 0 waits for A and C, which collect the participants, products and natures it lists,
    // and block 9 waits for all the others because it reports their counts. After a failure the &&
    // skips the remaining steps.
    ok = ok && MontarBloco_D() && MontarBloco_E() && MontarBloco_H() && MontarBloco_8() &&
         MontarBloco_0() && MontarBloco_9() && GravarArquivo();
    for (CLinhasBloco& b : m_blocos) b.Libera();
    return ok;
}

bool CQHGeradorArquivoCotepe3505::MontarBloco_9() {
    Adiciona(B9, R9001, "|9001|0|");
    // One 9900 per register present, with its final count: 9900's own count
    // is known ahead (every kind present plus 9990's line).
    uint32_t tipos = 0;
    for (int t = 0; t < kQuantidadeTipos; ++t) {
        if (t != R9900 && m_contadores[t] != 0) ++tipos;
    }
    const uint32_t linhas9900 = tipos + 2;  // 9900's own line and 9990's
    char linha[64];
    for (int t = 0; t < kQuantidadeTipos; ++t) {
        const uint32_t n = t == R9900 ? linhas9900 : m_contadores[t];
        if (n == 0) continue;
        std::snprintf(linha, sizeof linha, "|9900|%s|%u|", kCodigos[t], n);
        AdicionaLinha(B9, linha);
        if (t == R9900) {
            std::snprintf(linha, sizeof linha, "|9900|9990|1|");
            AdicionaLinha(B9, linha);
        }
    }
    // The total below sums the counters, so the starting 1 has to give way to the real number
    // first.
    m_contadores[R9900] = linhas9900;
    // The 2 stands for this line and 9999. With 20 kinds present besides 9900 there are 22 lines
    // of 9900, 23 with 9001, and 9990 reports 25.
    std::snprintf(linha, sizeof linha, "|9990|%zu|", m_blocos[B9].Quantidade() + 2);
    AdicionaLinha(B9, linha);
    uint64_t total = 1;  // 9990's line
    for (uint32_t c : m_contadores) total += c;
    std::snprintf(linha, sizeof linha, "|9999|%llu|", static_cast<unsigned long long>(total));
    AdicionaLinha(B9, linha);
    return true;
}

bool CQHGeradorArquivoCotepe3505::GravarArquivo() {
    const std::string nome = GetNomeArquivo();
    if (nome.empty()) return false;
    std::vector<std::string_view> partes;
    for (const CLinhasBloco& b : m_blocos) {
        // The pieces are views into the blocks, so nothing may be added or freed until the write
        // returns. They follow the Bloco enum, which puts block 0 first although it is built late.
        const std::vector<std::string_view> doBloco = b.Partes();
        partes.insert(partes.end(), doBloco.begin(), doBloco.end());
    }
    // A temporary file in the same folder, synced and renamed: a failed
    // write leaves no half file.
    if (!gravacao::Grava(nome, std::span<const std::string_view>(partes))) return false;
    m_nomeArquivo = nome;
    return true;
}
