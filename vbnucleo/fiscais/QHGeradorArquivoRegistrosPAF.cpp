/*
 * Builds the register lines of one branch and period in memory, kind by kind, and writes them out
 * as one signed text file. GerarArquivo drives a chain of steps that stops at the first failure:
 * BuscarDados loads the printers and the branch, the AdicionaLinhas steps fill one line list per
 * kind, and GravaArquivo writes the lists. The steps share m_parametros, m_filial and m_emissores,
 * so they only work after BuscarDados and while GerarArquivo holds the caller's record. A2, P2 and
 * E2 follow one pattern: load the line and sort layouts into members, let an overload add lines,
 * sort, then empty the layouts.
 */
#include "vbnucleo/fiscais/QHGeradorArquivoRegistrosPAF.h"

#include <algorithm>
#include <map>
#include <utility>

#include "plataforma/RestosGravacao.h"
#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/base/FormatacaoCampo.h"
#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/base/QHIdentificacaoECF.h"
#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/fiscais/LinhaRegistroPAF.h"
#include "vbnucleo/fiscais/ResultadoGeradorPAF.h"
#include "vbnucleo/geradores/ArquivoAssinado.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosCtrlEstoque.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosNotaFiscal.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosProdutoServicoICMS.h"
#include "vbnucleo/registros/QHDadosProdutoServicoISS.h"
#include "vbnucleo/registros/QHDadosSaldoEstoque.h"
#include "vbnucleo/registros/QHDadosTabelaPreco.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbnucleo/registros/QHDadosValorFormaPagamento.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/registros/QHFiltrosVelmo.h"
#include "vbnucleo/regras/QHRotinasAuxiliares.h"

namespace {

// The two masks share no bit (0x57 & 0x28 is 0), so a payment of a single origin cannot be found
// by both A2 searches and counted twice.
constexpr uint8_t kOrigensCupom = 0x57;  // till, PV, DAV, DAV-OS, manual invoice
constexpr uint8_t kOrigensNota = 0x28;   // manual-sale screen, stand-alone invoice

// Each pair holds a field number and its width, for example 14 for a CNPJ and 8 for a date. The
// numbers must match those passed to the line calls below. U1 and E3 have no kOrdem table because
// each adds a single line.
constexpr CampoPAF kU1[] = {{1001, 2}, {1002, 14}, {1003, 14}, {1004, 14}, {1005, 50}};
constexpr CampoPAF kA2[] = {{2001, 2}, {2002, 8}, {2003, 25}, {2004, 1}, {2005, 12}};
// A sort key repeats the number and width of fields in the line's own table, most significant
// first: here day, then description of the payment form, then document type.
constexpr CampoPAF kOrdemA2[] = {{2002, 8}, {2003, 25}, {2004, 1}};
constexpr CampoPAF kP2[] = {{3001, 2}, {3002, 14}, {3003, 14}, {3004, 50}, {3005, 6},
                            {3006, 1}, {3007, 1},  {3008, 1},  {3009, 4},  {3010, 12}};
constexpr CampoPAF kOrdemP2[] = {{3003, 14}};
constexpr CampoPAF kE2[] = {{4001, 2}, {4002, 14}, {4003, 14}, {4004, 50},
                            {4005, 6}, {4006, 1},  {4007, 9}};
constexpr CampoPAF kOrdemE2[] = {{4003, 14}};
constexpr CampoPAF kE3[] = {{5001, 2},  {5002, 20}, {5003, 1}, {5004, 7},
                            {5005, 20}, {5006, 20}, {5007, 8}, {5008, 6}};

// Adds the scaled integers inside CY (four implied decimals), so totals stay exact: 1.50 is 15000,
// 0.25 is 2500, and the sum 17500 is 1.75. No floating point enters the totals.
CY Soma(CY a, CY b) { return CyDe(a.int64 + b.int64); }

}  // namespace

CQHGeradorArquivoRegistrosPAF::CQHGeradorArquivoRegistrosPAF() = default;

// m_posicoes is a plain record, so its list has to be released by hand. Doing it here also covers
// a generation that stopped halfway.
CQHGeradorArquivoRegistrosPAF::~CQHGeradorArquivoRegistrosPAF() { LiberaLista(&m_posicoes); }

bool CQHGeradorArquivoRegistrosPAF::Confere(long resultado, EOperacaoAcesso operacao) {
    return ConfereResultadoPAF(GetConexoes(), resultado, operacao);
}

void CQHGeradorArquivoRegistrosPAF::Falha(uint32_t mensagem) {
    FalhaGeradorPAF(GetConexoes(), mensagem);
}

bool CQHGeradorArquivoRegistrosPAF::Acrescenta(Linhas& linhas, const CLinhaRegistroPAF& linha) {
    return AcrescentaLinhaPAF(GetConexoes(), linhas, linha);
}

// The && chain fixes the order. BuscarDados must come first because it loads m_filial and may
// replace the branch in the record, which the later filters read; GravaArquivo comes last, so a
// failure in any step leaves nothing written.
bool CQHGeradorArquivoRegistrosPAF::GerarArquivo(REG_QH_PARAMETROS_REGISTROS_PAF& parametros,
                                                 const T_Lista<uint32_t>* produtos) {
    m_parametros = &parametros;
    // Taken before any work starts, because GravaArquivo passes it on as the limit that separates
    // leftovers of earlier runs from what this run creates.
    m_inicioExecucao = restosgravacao::InicioExecucao();
    const bool ok = BuscarDados() && AdicionaLinhasU1() && AdicionaLinhasA2() &&
                    AdicionaLinhasP2() && AdicionaLinhasE2(produtos) && AdicionaLinhasE3() &&
                    AdicionaLinhasD() && AdicionaLinhasR() && GravaArquivo();
    // The record belongs to the caller and may not outlive the call, so the pointer is dropped on
    // success and on failure alike. The file name stays available afterwards because
    // GetNomeArquivo has cached it.
    m_parametros = nullptr;
    return ok;
}

bool CQHGeradorArquivoRegistrosPAF::BuscarDados() {
    CQHBufferDados* c = GetConexoes();
    // With a printer given, that printer alone goes into the list and its own branch overrides the
    // one in the record. With zero, the branch in the record selects the printers.
    if (m_parametros->PonteiroECF != 0) {
        CQHDadosEmissorECF ecf;
        if (c->LeBufferEmissorECF(m_parametros->PonteiroECF, &ecf, 255) < 0) return false;
        m_parametros->PonteiroFilial = ecf.GetPonteiroFilial();
        m_emissores.Adiciona(ecf);
    } else {
        _REG_QH_FILTRO_EMISSOR_ECFPS filtro{};
        filtro.PonteiroFilial = m_parametros->PonteiroFilial;
        if (!Confere(c->BuscaEmissorECF(filtro, &m_emissores, 1), OperacaoAcesso_BuscaEmissorECF))
            return false;
    }
    // No printer would name the file.
    if (m_emissores.GetQuantidade() == 0) {
        Falha(kMensagemSemDados);
        return false;
    }
    // Read last, since the branch number may have just been taken from the printer. Every later
    // step relies on m_filial for the tax number, state or municipality.
    return c->LeBufferFilial(m_parametros->PonteiroFilial, &m_filial) >= 0;
}

// Joins the printer's code, the tail of its serial number, the final date and ".txt" under the
// destination directory. The result is cached, so later changes to the period or the printers
// don't alter it until m_nomeArquivo is cleared. With no printers loaded the name stays empty,
// which GravaArquivo takes as a failure.
std::string CQHGeradorArquivoRegistrosPAF::GetNomeArquivo() {
    if (!m_nomeArquivo.empty() || m_emissores.GetQuantidade() == 0) return m_nomeArquivo;
    // When the whole branch is generated, one printer still names the file: the one at
    // m_indiceEmissorArquivo, which starts at 0, the first in the list.
    const CQHDadosEmissorECF& ecf = m_emissores.GetRef(m_indiceEmissorArquivo);
    const std::string codigo =
        ecf.GetCNIEE() != 0
            ? FormataNumeroZeros(6, static_cast<int32_t>(ecf.GetCNIEE()), true)
            : GetCodigoIdentificacaoECF(ecf.GetVersaoSB(), ecf.GetMarca(), ecf.GetModelo());
    std::string serie = ecf.GetNumeroSerial();
    // Keeps the last 14 characters: a serial number of 20 loses its first 6, and a shorter one is
    // used whole, without padding.
    if (serie.size() > 14) serie = serie.substr(serie.size() - 14);
    char data[16] = {};
    FormataCampoData(m_parametros ? m_parametros->DataFinal : 0, "", data);
    m_nomeArquivo = ConcatenaCaminho(codigo + serie + data + ".txt", GetDiretorioDestino());
    return m_nomeArquivo;
}

// Borrows the members that GetNomeArquivo reads, so both paths compose the name by the same rules.
// Printers or a name left by an earlier generation on this object are lost.
std::string CQHGeradorArquivoRegistrosPAF::NomeArquivoDia(uint32_t ecf, uint32_t data) {
    CQHDadosEmissorECF emissor;
    if (ecf == 0 || GetConexoes()->LeBufferEmissorECF(ecf, &emissor, 255) < 0) return {};
    REG_QH_PARAMETROS_REGISTROS_PAF parametros{};
    parametros.PonteiroECF = ecf;
    parametros.DataInicial = data;
    parametros.DataFinal = data;
    // Points at a local record, so it has to be reset before returning; the returns above happen
    // before it is set.
    m_parametros = &parametros;
    m_emissores.RemoveTodos();
    m_emissores.Adiciona(emissor);
    m_indiceEmissorArquivo = 0;
    // Without this, a name cached earlier would be returned instead of one for the day asked.
    m_nomeArquivo.clear();
    std::string nome = GetNomeArquivo();
    // Cleared again once copied, otherwise a later GerarArquivo on this object would write under
    // this day's name.
    m_nomeArquivo.clear();
    m_emissores.RemoveTodos();
    m_parametros = nullptr;
    return nome;
}

bool CQHGeradorArquivoRegistrosPAF::GravaArquivo() {
    const std::string nome = GetNomeArquivo();
    if (nome.empty()) return false;
    // The lists are handed to the writer in this sequence, so a new kind of line has to be added
    // here as well as to the chain in GerarArquivo.
    Linhas* const ordem[] = {&m_U1,  &m_A2,  &m_P2,  &m_E2,  &m_E3,  &m_D2,  &m_D3, &m_D4,
                             &m_R01, &m_R02, &m_R03, &m_R04, &m_R05, &m_R06, &m_R07};
    // What generations for this printer killed before their rename left,
    // whatever their date: its code and serial number, 8 digits, ".txt".
    const size_t barra = nome.rfind('/');
    const std::string base = nome.substr(barra == std::string::npos ? 0 : barra + 1);
    constexpr size_t kData = 8;
    // Guards the unsigned subtraction below, which would wrap on a name of fewer than 12
    // characters. A base name of 18 characters leaves a prefix of 6, the part before the date.
    if (base.size() > kData + 4) {
        const std::string prefixo = base.substr(0, base.size() - kData - 4);
        RemovePreparosAssinadosAbandonados(
            barra == std::string::npos ? "." : nome.substr(0, barra),
            [&prefixo](std::string_view alvo) {
                // Only the date digits may vary, so leftovers of other printers in the same
                // directory are not matched.
                return restosgravacao::NomeComDigitos(alvo, prefixo, kData, ".txt");
            },
            m_inicioExecucao);
    }
    // Signed from memory, then freed once written.
    if (!GravaLinhasAssinadas(nome, ordem, NewLine())) {
        FalhaGravacaoPAF(GetConexoes());
        return false;
    }
    return true;
}

// The layout is a local here, as only this method uses it; the kinds whose lines are built in an
// overload keep theirs in members.
bool CQHGeradorArquivoRegistrosPAF::AdicionaLinhasU1() {
    Leiaute leiaute;
    CLinhaRegistroPAF::Carrega(leiaute, kU1);
    CLinhaRegistroPAF linha(leiaute, "U1");
    linha.Texto(1001, "U1")
        .DigitosPreenchidos(1002, m_filial.GetCnpjCpf())
        .TextoLimpo(1003, m_filial.GetInscricaoEstadual())
        .DigitosPreenchidos(1004, m_filial.GetInscricaoMunicipal())
        .Texto(1005, m_filial.GetRazaoSocial());
    return Acrescenta(m_U1, linha);
}

// Gathers payments from two sources, written with document type 1 for the coupon origins and 3 for
// the invoice origins. Both land in m_A2 and are sorted together at the end, so the order in which
// they are added doesn't decide the order in the file.
bool CQHGeradorArquivoRegistrosPAF::AdicionaLinhasA2() {
    CLinhaRegistroPAF::Carrega(m_leiauteA2, kA2);
    CLinhaRegistroPAF::Carrega(m_ordemA2, kOrdemA2);
    _REG_QH_FILTRO_VALOR_FORMA_PAGAMENTOPS filtro{};
    filtro.DataInicial = m_parametros->DataInicial;
    filtro.DataFinal = m_parametros->DataFinal;
    filtro.PonteiroECF = m_parametros->PonteiroECF;
    filtro.PonteiroFilial = m_parametros->PonteiroFilial;
    filtro.TipoOrigem = kOrigensCupom;
    filtro.TotalGeral = 0;
    filtro.PorParcela = 1;
    T_Lista<CQHDadosValorFormaPagamento> lista;
    CQHBufferDados* c = GetConexoes();
    if (!Confere(c->BuscaListaValorFormaPagamento(filtro, &lista),
                 OperacaoAcesso_BuscaListaValorFormaPagamento)) {
        return false;
    }
    // The facade totals per printer too: one line per day and means of
    // payment, as the file states them.
    {
        std::map<std::pair<uint32_t, uint32_t>, CY> somas;
        // The map iterates by key, so this vector keeps the order in which the pairs first
        // appeared.
        std::vector<std::pair<uint32_t, uint32_t>> ordem;
        for (int i = 0; i < lista.GetQuantidade(); ++i) {
            const CQHDadosValorFormaPagamento& v = lista.GetRef(i);
            const auto chave = std::make_pair(v.GetDataMovimento(), v.GetPonteiroFormaPgto());
            // Inserts a zero total the first time a day and form appear and finds the running one
            // afterwards. Two printers with 10.00 and 5.00 in the same form on the same day give
            // one entry of 15.00.
            auto [p, novo] = somas.try_emplace(chave, CyDe(0));
            if (novo) ordem.push_back(chave);
            p->second = Soma(p->second, v.GetValorBaixado());
        }
        T_Lista<CQHDadosValorFormaPagamento> unidos;
        for (const auto& chave : ordem) {
            CQHDadosValorFormaPagamento v;
            v.SetDataMovimento(chave.first);
            v.SetPonteiroFormaPgto(chave.second);
            // Holds the printer asked for, or zero when the totals span the whole branch.
            v.SetPonteiroECF(m_parametros->PonteiroECF);
            v.SetValorBaixado(somas[chave]);
            unidos.Adiciona(v);
        }
        if (!AdicionaLinhasA2(unidos, 1)) return false;
    }
    // The same list and filter serve the second search; the coupon payments must be gone or they
    // would be written again under type 3.
    lista.RemoveTodos();
    filtro.TipoOrigem = kOrigensNota;
    if (!Confere(c->BuscaListaValorFormaPagamento(filtro, &lista),
                 OperacaoAcesso_BuscaListaValorFormaPagamento)) {
        return false;
    }
    // The instalments of invoices are merged into the list before its lines are made, so type 3
    // also has one line per day and form.
    if (!BuscaDadosNotaFiscal(lista) || !AdicionaLinhasA2(lista, 3)) return false;
    Ordena(m_ordemA2, m_leiauteA2, m_A2);
    // The layouts may only be emptied after the sort, which reads both of them.
    m_leiauteA2.RemoveTodos();
    m_ordemA2.RemoveTodos();
    return true;
}

// Needs m_leiauteA2 already loaded by the caller. Each entry becomes one line, so totals must be
// merged beforehand; a payment form that can't be read stops the generation.
bool CQHGeradorArquivoRegistrosPAF::AdicionaLinhasA2(T_Lista<CQHDadosValorFormaPagamento>& lista,
                                                     uint16_t tipoDocumento) {
    for (int i = 0; i < lista.GetQuantidade(); ++i) {
        const CQHDadosValorFormaPagamento& v = lista.GetRef(i);
        CQHDadosFormaPagto forma;
        if (GetConexoes()->LeBufferFormaPagto(v.GetPonteiroFormaPgto(), &forma) < 0) return false;
        CLinhaRegistroPAF linha(m_leiauteA2, "A2");
        linha.Texto(2001, "A2")
            .Data(2002, v.GetDataMovimento())
            .Texto(2003, forma.GetDescricao())
            .Numero(2004, tipoDocumento)
            .Valor(2005, v.GetValorBaixado(), 2);
        if (!Acrescenta(m_A2, linha)) return false;
    }
    return true;
}

// Replaces the list with totals per day and form that join the payments already in it with the
// instalments of the period's invoices. The invoice filter carries the branch but no printer, so
// the invoices are the branch's even when one printer was asked for.
bool CQHGeradorArquivoRegistrosPAF::BuscaDadosNotaFiscal(
    T_Lista<CQHDadosValorFormaPagamento>& lista) {
    CQHBufferDados* c = GetConexoes();
    _REG_QH_FILTRO_NOTA_FISCALPS filtro{};
    filtro.PonteiroFilial = m_parametros->PonteiroFilial;
    filtro.DataInicial = m_parametros->DataInicial;
    filtro.DataFinal = m_parametros->DataFinal;
    T_Lista<CQHDadosNotaFiscal> notas;
    if (!Confere(c->BuscaListaNotaFiscal(&filtro, &notas), OperacaoAcesso_BuscaListaNotaFiscal))
        return false;
    // Day and payment form; the order of the lines is the sort's.
    std::map<std::pair<uint32_t, uint32_t>, CY> somas;
    for (int i = 0; i < notas.GetQuantidade(); ++i) {
        const CQHDadosNotaFiscal& nota = notas.GetRef(i);
        // Invoices in any other situation add nothing to the totals.
        if (nota.GetSituacao() != 'N') continue;
        for (int j = 0; j < nota.GetQuantidadeFatura(); ++j) {
            const CQHDadosNotaFiscalFatura& fatura = nota.GetRefFatura(j);
            _REG_QH_FILTRO_FORMA_PAGAMENTOPS f{};
            // An instalment carries a Velmo reference, not the form number used in the totals, so
            // the form is looked up and the first match supplies the number. The filter also asks
            // for forms not used on the printer. An instalment without a match fails the whole
            // file, because its value would otherwise be missing from the totals.
            f.PonteiroVelmoFormaPagto = fatura.GetPonteiroVelmoFormaPagamento();
            f.IncluirNaoUtilizadasECF = 1;
            T_Lista<CQHDadosFormaPagto> formas;
            if (!Confere(c->BuscaFormasPagto(f, &formas), OperacaoAcesso_BuscaFormasPagto))
                return false;
            if (formas.GetQuantidade() == 0) {
                Falha(kMensagemFormaNaoEncontrada);
                return false;
            }
            // The full instalment counts on the invoice's issue date, whatever its due date:
            // 300.00 split into three instalments of 100.00 in the same form gives one total of
            // 300.00 on that day.
            CY& soma =
                somas
                    .try_emplace({nota.GetDataEmissao(), formas.GetRef(0).GetPonteiroFormaPagto()},
                                 CyDe(0))
                    .first->second;
            soma = Soma(soma, fatura.GetValorParcela());
        }
    }
    for (int i = 0; i < lista.GetQuantidade(); ++i) {
        const CQHDadosValorFormaPagamento& v = lista.GetRef(i);
        CY& soma = somas.try_emplace({v.GetDataMovimento(), v.GetPonteiroFormaPgto()}, CyDe(0))
                       .first->second;
        soma = Soma(soma, v.GetValorBaixado());
    }
    // Safe to empty only now that its payments are in the map. The list is refilled with one entry
    // per day and form.
    lista.RemoveTodos();
    for (const auto& [chave, valor] : somas) {
        CQHDadosValorFormaPagamento v;
        v.SetValorBaixado(valor);
        v.SetDataMovimento(chave.first);
        v.SetPonteiroECF(m_parametros->PonteiroECF);
        v.SetPonteiroFormaPgto(chave.second);
        lista.Adiciona(v);
    }
    return true;
}

// Goes through every price table found, so a product priced in two tables gets two P2 lines, which
// the sort by product code brings together.
bool CQHGeradorArquivoRegistrosPAF::AdicionaLinhasP2() {
    _REG_QH_FILTRO_TABELA_PRECOPS filtro{};
    T_Lista<CQHDadosTabelaPreco> tabelas;
    if (!Confere(GetConexoes()->BuscaTabelasPreco(filtro, &tabelas, 3),
                 OperacaoAcesso_BuscaTabelasPreco)) {
        return false;
    }
    CLinhaRegistroPAF::Carrega(m_leiauteP2, kP2);
    CLinhaRegistroPAF::Carrega(m_ordemP2, kOrdemP2);
    for (int i = 0; i < tabelas.GetQuantidade(); ++i) {
        if (!AdicionaLinhasP2(tabelas.GetRef(i))) return false;
    }
    Ordena(m_ordemP2, m_leiauteP2, m_P2);
    m_leiauteP2.RemoveTodos();
    m_ordemP2.RemoveTodos();
    return true;
}

bool CQHGeradorArquivoRegistrosPAF::AdicionaLinhasP2(const CQHDadosTabelaPreco& tabela) {
    CQHBufferDados* c = GetConexoes();
    for (int i = 0; i < tabela.GetQuantidadeItem(); ++i) {
        const CQHDadosTabelaPrecoItem& item = tabela.GetRefItem(i);
        // Entries that point to no product are passed over, while a product or unit that can't be
        // read ends the generation.
        if (item.GetPonteiroProdutoServicoChave() == 0) continue;
        CQHDadosProdutoServico produto;
        if (c->LeBufferProdutoServico(item.GetPonteiroProdutoServicoChave(), &produto, 3) < 0)
            return false;
        // Kits get no price line. The E2 lines have no such exclusion.
        if (produto.GetEhKitProduto()) continue;
        CQHDadosUnidadeMedida unidade;
        if (c->LeBufferUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade) < 0)
            return false;
        std::string situacao;
        CY aliquota = CyDe(0);
        // The product type picks the tax: 'P' takes situation and rate from the ICMS lookup for
        // the branch's state, 'S' takes the rate from the ISS lookup for the branch's municipality
        // and the fixed situation "S". Any other type stops the generation.
        if (produto.GetTipoProdutoServico() == 'P') {
            CQHDadosProdutoServicoICMS icms;
            CQHRotinasAuxiliares::GetAliquotaICMS(m_filial.GetPonteiroFilial(),
                                                  m_filial.GetEstado(), &produto, &icms);
            situacao = GetTextoCaractere(static_cast<char>(icms.GetSituacaoTributaria()));
            aliquota = icms.GetAliquotaICMS();
        } else if (produto.GetTipoProdutoServico() == 'S') {
            CQHDadosProdutoServicoISS iss;
            CQHRotinasAuxiliares::GetAliquotaISS(m_filial.GetPonteiroVelmoMunicipio(), &produto,
                                                 &iss);
            situacao = "S";
            aliquota = iss.GetAliquotaISS();
        } else {
            return false;
        }
        CLinhaRegistroPAF linha(m_leiauteP2, "P2");
        linha.Texto(3001, "P2")
            .DigitosPreenchidos(3002, m_filial.GetCnpjCpf())
            .Texto(3003, produto.GetCodigoProdutoServicoVelmo())
            .Texto(3004, produto.GetNomeProdutoServicoSemGrade())
            .Texto(3005, unidade.GetCodigo())
            .Texto(3006, GetIndicadorArredondamento(static_cast<char>(produto.GetIndicadorIAT())))
            .Texto(3007, GetIndicadorProducao(static_cast<char>(produto.GetIndicadorPPT())))
            .Texto(3008, situacao)
            .Valor(3009, aliquota, 2)
            .Valor(3010, item.GetPrecoVenda(), 2);
        if (!Acrescenta(m_P2, linha)) return false;
    }
    return true;
}

// A null list and an empty one differ: null asks for every balance of the branch, while an empty
// list runs no search and leaves E2 without lines.
bool CQHGeradorArquivoRegistrosPAF::AdicionaLinhasE2(const T_Lista<uint32_t>* produtos) {
    CLinhaRegistroPAF::Carrega(m_leiauteE2, kE2);
    CLinhaRegistroPAF::Carrega(m_ordemE2, kOrdemE2);
    // Shared by both branches below: one search, then one line per balance found. The result list
    // is new on each call, so balances of an earlier product are not added again.
    auto busca = [this](const _REG_QH_FILTRO_SALDO_ESTOQUEPS& filtro) {
        T_Lista<CQHDadosSaldoEstoque> saldos;
        if (!Confere(GetConexoes()->BuscaSaldoEstoque(filtro, &saldos),
                     OperacaoAcesso_BuscaSaldoEstoque)) {
            return false;
        }
        for (int i = 0; i < saldos.GetQuantidade(); ++i) {
            if (!AdicionaLinhasE2(saldos.GetRef(i))) return false;
        }
        return true;
    };
    _REG_QH_FILTRO_SALDO_ESTOQUEPS filtro{};
    filtro.PonteiroFilial = m_parametros->PonteiroFilial;
    if (produtos) {
        for (int i = 0; i < produtos->GetQuantidade(); ++i) {
            // Only the product changes between searches; the branch set above stays in the filter.
            // A product listed twice is searched twice and gets its lines twice.
            filtro.PonteiroProdutoServicoChave = produtos->Get(i);
            if (!busca(filtro)) return false;
        }
    } else {
        // Every balance of the branch: the option byte at offset 16.
        filtro.Reservado12[4] = 1;
        if (!busca(filtro)) return false;
    }
    Ordena(m_ordemE2, m_leiauteE2, m_E2);
    m_leiauteE2.RemoveTodos();
    m_ordemE2.RemoveTodos();
    return true;
}

// Makes one line from one balance, with m_leiauteE2 already loaded by the caller. Product and unit
// are read again for each balance, and failing to read either ends the generation.
bool CQHGeradorArquivoRegistrosPAF::AdicionaLinhasE2(const CQHDadosSaldoEstoque& saldo) {
    CQHBufferDados* c = GetConexoes();
    CQHDadosProdutoServico produto;
    if (c->LeBufferProdutoServico(saldo.GetPonteiroProdutoServicoChave(), &produto, 1) < 0)
        return false;
    CQHDadosUnidadeMedida unidade;
    if (c->LeBufferUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade) < 0) return false;
    const CY quantidade = saldo.GetQuantidadeAtual();
    CLinhaRegistroPAF linha(m_leiauteE2, "E2");
    linha.Texto(4001, "E2")
        .DigitosPreenchidos(4002, m_filial.GetCnpjCpf())
        .Texto(4003, produto.GetCodigoProdutoServicoVelmo())
        .Texto(4004, produto.GetNomeProdutoServicoSemGrade())
        .Texto(4005, unidade.GetCodigo())
        .Texto(4006, quantidade.int64 < 0 ? "-" : "+")
        .Valor(4007, quantidade, 3);
    return Acrescenta(m_E2, linha);
}

// Adds a single line stating when the branch's stock was last updated and on which printer. That
// printer comes from the stock control record, so it can differ from the one the file was asked
// for. If the control record or its printer can't be read, no file is made.
bool CQHGeradorArquivoRegistrosPAF::AdicionaLinhasE3() {
    CQHBufferDados* c = GetConexoes();
    CQHDadosCtrlEstoque controle;
    if (c->LeCtrlEstoque(m_filial.GetPonteiroFilial(), &controle) < 0) return false;
    CQHDadosEmissorECF ecf;
    if (c->LeEmissorECF(controle.GetPonteiroECF(), &ecf, 1) < 0) return false;
    Leiaute leiaute;
    CLinhaRegistroPAF::Carrega(leiaute, kE3);
    CLinhaRegistroPAF linha(leiaute, "E3");
    linha.Texto(5001, "E3")
        .Texto(5002, ecf.GetNumeroSerial())
        .Caractere(5003, static_cast<char>(ecf.GetMFAdicional()))
        .Texto(5004, ecf.GetTipo())
        .Texto(5005, ecf.GetMarca())
        .Texto(5006, ecf.GetModelo())
        .Data(5007, controle.GetDataAtualizacao())
        .Hora(5008, controle.GetHoraAtualizacao());
    return Acrescenta(m_E3, linha);
}
