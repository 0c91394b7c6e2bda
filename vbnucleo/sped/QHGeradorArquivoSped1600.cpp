#include "vbnucleo/sped/QHGeradorArquivoSped1600.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "vbnucleo/acesso/CursorCupomFiscal.h"
#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"
#include "vbnucleo/base/QHDataEx.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosNotaFiscal.h"
#include "vbnucleo/registros/QHFiltrosCadastros.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/registros/QHFiltrosVelmo.h"
#include "vbnucleo/sped/ConfereLeituraSped.h"
#include "vbnucleo/sped/LinhaCotepe0908.h"

namespace {

// The bits 1 and 4 together.
constexpr uint8_t kSituacoesCupom = 0x05;  // issued, invoice (and 0)
// The bits 1, 2, 4, 16 and 64 together.
constexpr uint8_t kOrigensCupom = 0x57;    // not 8, 32 or 128
constexpr uint32_t kLeituraPagamentos = 169;
constexpr uint32_t kMensagemFormaAusente = 721;

// Field numbers rise by one from the first, so a width's place in the list decides its field: in
// the 0000 list, which starts at 101, the seventh width, 14, belongs to field 107. Inserting a
// width shifts the number of every field after it.
void Preenche(CQHGeradorArquivo::Leiaute* leiaute, uint16_t primeiro,
              std::initializer_list<uint16_t> larguras) {
    uint16_t id = primeiro;
    for (uint16_t largura : larguras) leiaute->Adiciona(REG_QH_CAMPO_LEIAUTE{id++, largura, 0, 0});
}

// Returns the sum and leaves both arguments alone. The class has a method of the same name that
// hides this one, so that method calls it as ::Soma.
CURRENCY Soma(CURRENCY a, CURRENCY b) {
    a.int64 += b.int64;
    return a;
}

}  // namespace

CQHGeradorArquivoSped1600::CQHGeradorArquivoSped1600() = default;

// The position list is not released by its own destructor, so it is freed here and also before
// each new run.
CQHGeradorArquivoSped1600::~CQHGeradorArquivoSped1600() { LiberaLista(&m_posicoes); }

// The name is made once and kept, so it stays the same if the month turns between two calls. Its
// month and year are today's, not those of the period. Without a destination folder the result is
// empty and nothing is kept, so a later call tries again.
std::string CQHGeradorArquivoSped1600::GetNomeArquivo() {
    if (!m_nomeArquivo.empty()) return m_nomeArquivo;
    const std::string pasta = GetDiretorioDestino();
    if (pasta.empty()) return {};
    CQHDataEx agora;
    agora.SetDataHoraAtual();
    m_nomeArquivo = pasta + "/SPED_1600_" + agora.FormataMesAno("") + ".txt";
    return m_nomeArquivo;
}

bool CQHGeradorArquivoSped1600::Confere(long resultado, int operacao) {
    return ConfereLeituraSped(GetConexoes(), resultado, operacao);
}

// Can be called again on the same object, since everything gathered before is cleared first. Any
// failed read gives false.
bool CQHGeradorArquivoSped1600::GerarArquivo(_REG_QH_PARAMETROS_COTEPE_0908PS parametros) {
    GetConexoes();  // made here when the caller handed none
    m_parametros = parametros;
    m_totais.clear();
    LiberaLista(&m_posicoes);
    m_linhas0000.clear();
    m_linhas0150.clear();
    m_linhas1600.clear();
    if (!BuscaDados()) return false;
    CarregaCampos0000(&m_leiaute0000);
    AdicionaLinhas0000();
    // Emptied after use, because loading only appends and a second run would otherwise hold each
    // field twice.
    m_leiaute0000.RemoveTodos();
    // The administrators by client code, each once.
    std::vector<std::pair<CQHDadosCliente, REG_REGISTRO_1600>> administradoras;
    for (const auto& [numero, totais] : m_totais) {
        CQHDadosCliente cliente;
        // All the clients are read before the first 0150 line is built, as the lines are ordered
        // by the client's code, which m_totais does not hold.
        if (GetConexoes()->LeBufferCliente(numero, &cliente) < 0) return false;
        administradoras.emplace_back(cliente, totais);
    }
    // A stable sort keeps administrators with equal codes in the order of m_totais.
    std::stable_sort(
        administradoras.begin(), administradoras.end(),
        [](const auto& a, const auto& b) { return a.first.GetCodigo() < b.first.GetCodigo(); });
    CarregaCampos0150(&m_leiaute0150);
    CarregaCampos1600(&m_leiaute1600);
    for (const auto& [cliente, totais] : administradoras) {
        // The two kinds of line go to separate lists, so the file has all the 0150 lines before
        // the 1600 lines, both in the same order.
        AdicionaLinhas0150(cliente);
        AdicionaLinhas1600(cliente, totais);
    }
    m_leiaute0150.RemoveTodos();
    m_leiaute1600.RemoveTodos();
    return GravaArquivo();
}

// The branch comes first because its pointer is needed for the Ato COTEPE data and the invoice
// filter. Invoices are searched only if the coupons were read without failure.
bool CQHGeradorArquivoSped1600::BuscaDados() {
    CQHBufferDados* conexao = GetConexoes();
    if (conexao->LeFilial(m_parametros.PonteiroFilial, &m_filial) < 0) return false;
    m_atoCotepe.Limpar();
    if (!Confere(conexao->GetDadosAtoCotepe(m_filial.GetPonteiroFilial(), &m_atoCotepe),
                 OperacaoAcesso_GetDadosAtoCotepe)) {
        return false;
    }
    return BuscaDadosCupomFiscal() && BuscaDadosNotaFiscal();
}

// Adds one payment to its administrator; a form without one is left out. The entry is created
// before the account type is tested, so a type other than 1 or 2 still gives the administrator its
// lines, with nothing added. Payments of 50.00 and 30.00 of type 1 make ValorCredito 80.00.
void CQHGeradorArquivoSped1600::Soma(const CQHDadosFormaPagto& forma, CURRENCY valor) {
    if (forma.GetPonteiroAdminSacado() == 0) return;
    REG_REGISTRO_1600& totais = m_totais[forma.GetPonteiroAdminSacado()];
    if (forma.GetTipoContaAdminSacado() == 1) {
        totais.ValorCredito = ::Soma(totais.ValorCredito, valor);
    } else if (forma.GetTipoContaAdminSacado() == 2) {
        totais.ValorDebito = ::Soma(totais.ValorDebito, valor);
    }
}

bool CQHGeradorArquivoSped1600::BuscaDadosCupomFiscal() {
    CQHBufferDados* conexao = GetConexoes();
    _REG_QH_FILTRO_CUPOMPS filtro{};
    filtro.DataMovimentacaoInicial = m_parametros.DataInicial;
    filtro.DataMovimentacaoFinal = m_parametros.DataFinal;
    filtro.PonteiroFilial = m_parametros.PonteiroFilial;
    filtro.Situacao = kSituacoesCupom;
    filtro.TipoOrigem = kOrigensCupom;
    if (!Confere(conexao->BuscaPonteirosCupomFiscal(filtro, &m_posicoes),
                 OperacaoAcesso_BuscaPonteirosCupomFiscal)) {
        return false;
    }
    CCursorCupomFiscal cursor(kLeituraPagamentos);
    for (uint32_t i = 0; i < m_posicoes.Quantidade; ++i) {
        const CQHDadosCupom* lido = nullptr;
        const long status = cursor.Le(conexao, m_posicoes.Quantidade, m_posicoes.Lista, i, &lido);
        // A position that yields no coupon adds nothing.
        if (status == CCursorCupomFiscal::kSemCupom) continue;
        if (!Confere(status, OperacaoAcesso_LeLoteCupomFiscal)) return false;
        const CQHDadosCupom& cupom = *lido;
        for (int p = 0; p < cupom.GetQuantidadePagamento(); ++p) {
            const CQHDadosCupomPagamento& pagamento = cupom.GetRefPagamento(p);
            for (int f = 0; f < pagamento.GetQuantidadeFormaPagamento(); ++f) {
                const CQHDadosCupomFormaPagamento& uso = pagamento.GetRefFormaPagamento(f);
                CQHDadosFormaPagto forma;
                if (conexao->LeBufferFormaPagto(uso.GetPonteiroFormaPagamento(), &forma) < 0)
                    return false;
                Soma(forma, uso.GetVlrPago());
            }
        }
    }
    // The walk was the positions' only reader: they are not held through the
    // invoices and the writing.
    cursor.Esvazia();
    LiberaLista(&m_posicoes);
    return true;
}

// Does for invoices what BuscaDadosCupomFiscal does for coupons, with each instalment as one
// payment.
bool CQHGeradorArquivoSped1600::BuscaDadosNotaFiscal() {
    CQHBufferDados* conexao = GetConexoes();
    _REG_QH_FILTRO_NOTA_FISCALPS filtro{};
    filtro.PonteiroFilial = m_filial.GetPonteiroFilial();
    filtro.DataInicial = m_parametros.DataInicial;
    filtro.DataFinal = m_parametros.DataFinal;
    T_Lista<CQHDadosNotaFiscal> notas;
    if (!Confere(conexao->BuscaListaNotaFiscal(&filtro, &notas),
                 OperacaoAcesso_BuscaListaNotaFiscal)) {
        return false;
    }
    for (int n = 0; n < notas.GetQuantidade(); ++n) {
        const CQHDadosNotaFiscal& nota = notas.GetRef(n);
        // The filter sets no situation, so the choice is made here and only 'N' counts.
        if (nota.GetSituacao() != 'N') continue;
        for (int f = 0; f < nota.GetQuantidadeFatura(); ++f) {
            const CQHDadosNotaFiscalFatura& fatura = nota.GetRefFatura(f);
            _REG_QH_FILTRO_FORMA_PAGAMENTOPS porForma{};
            porForma.PonteiroFormaPagto = fatura.GetPonteiroFormaPagamento();
            porForma.IncluirNaoUtilizadasECF = 1;
            T_Lista<CQHDadosFormaPagto> formas;
            if (!Confere(conexao->BuscaFormasPagto(porForma, &formas),
                         OperacaoAcesso_BuscaFormasPagto)) {
                return false;
            }
            // A search that finds nothing is no failure in itself, so the error is set by hand
            // after clearing the old one. Otherwise the caller would get false without its cause.
            if (formas.GetQuantidade() == 0) {
                CQHDadosErro* erro = conexao->GetUltimoErro();
                erro->Limpar();
                erro->SetAviso(kMensagemFormaAusente, 0);
                return false;
            }
            // Element 0 exists, as the empty list was dealt with above.
            Soma(formas.GetRef(0), fatura.GetValorParcela());
        }
    }
    return true;
}

// Fifteen widths give the fields 101 to 115 used by AdicionaLinhas0000.
void CQHGeradorArquivoSped1600::CarregaCampos0000(Leiaute* leiaute) {
    Preenche(leiaute, 101, {4, 3, 1, 8, 8, 100, 14, 11, 2, 14, 7, 255, 9, 1, 1});
}

// Thirteen widths give the fields 201 to 213.
void CQHGeradorArquivoSped1600::CarregaCampos0150(Leiaute* leiaute) {
    Preenche(leiaute, 201, {4, 60, 100, 5, 14, 11, 14, 7, 9, 60, 10, 60, 60});
}

// The numbers start at 101 again, which does not clash with the 0000 line because each has its own
// layout.
void CQHGeradorArquivoSped1600::CarregaCampos1600(Leiaute* leiaute) {
    Preenche(leiaute, 101, {4, 60, 255, 255});
}

bool CQHGeradorArquivoSped1600::AdicionaLinhas0000() {
    CLinhaCotepe0908 l(m_leiaute0000);
    l.Codigo(101, "0000");
    l.Numero(102, 6, true);
    l.Numero(103, m_parametros.Finalidade, true);
    l.Data(104, m_parametros.DataInicial);
    l.Data(105, m_parametros.DataFinal);
    l.Texto(106, m_filial.GetRazaoSocial());
    // The document goes to 107; 108 gets no value here, though the layout has it.
    l.Limpo(107, m_filial.GetCnpjCpf(), false);
    l.Codigo(109, m_filial.GetEstado());
    l.Limpo(110, m_filial.GetInscricaoEstadual(), false);
    l.Numero(111, m_filial.GetCodigoMunicipioIBGE(), true);
    l.Limpo(112, m_filial.GetInscricaoMunicipal(), false);
    l.Texto(113, m_atoCotepe.GetInscricaoSuframa());
    // The profile is kept as a character code, so it is written as that one character and not as a
    // number: 65 gives A.
    l.Bruto(114, std::string(1, static_cast<char>(m_parametros.Perfil)));
    l.Numero(115, m_filial.GetContribuinteIPI(), true);
    m_linhas0000.push_back(l.Monta());
    return true;
}

// Which fields are filled depends on country and kind of person. A Brazilian company has its
// document in 205, a Brazilian individual in 206, and a foreign client in neither.
bool CQHGeradorArquivoSped1600::AdicionaLinhas0150(const CQHDadosCliente& cliente) {
    const bool brasil = cliente.GetBrasil() != 0;
    const bool juridica = cliente.GetTipoPessoa() == 'J';
    CLinhaCotepe0908 l(m_leiaute0150);
    l.Codigo(201, "0150");
    l.Texto(202, cliente.GetCodigo());
    l.Texto(203, cliente.GetNome());
    // Field 204 is 1058 for Brazil. For a foreign client it takes the number stored as
    // municipality code, and 208 is then left without a value.
    l.Numero(204, brasil ? 1058 : cliente.GetCodigoMunicipioIBGE(), true);
    if (brasil && juridica) l.Limpo(205, cliente.GetCnpjCpf(), true);
    if (brasil && cliente.GetTipoPessoa() == 'F') l.Limpo(206, cliente.GetCnpjCpf(), true);
    if (juridica) l.Limpo(207, cliente.GetInscricaoEstadual(), false);
    if (brasil) l.Numero(208, cliente.GetCodigoMunicipioIBGE(), true);
    l.Texto(209, cliente.GetInscricaoSuframa());
    l.Texto(210, cliente.GetEndereco());
    l.Numero(211, cliente.GetNumero(), false);
    l.Texto(212, cliente.GetComplemento());
    l.Texto(213, cliente.GetBairro());
    m_linhas0150.push_back(l.Monta());
    return true;
}

// The totals are written with two decimals, credit in 103 and debit in 104, under the same client
// code as field 202 of the 0150 line.
bool CQHGeradorArquivoSped1600::AdicionaLinhas1600(const CQHDadosCliente& cliente,
                                                   const REG_REGISTRO_1600& totais) {
    CLinhaCotepe0908 l(m_leiaute1600);
    l.Codigo(101, "1600");
    l.Texto(102, cliente.GetCodigo());
    l.Valor(103, totais.ValorCredito, 2);
    l.Valor(104, totais.ValorDebito, 2);
    m_linhas1600.push_back(l.Monta());
    return true;
}

// Puts the whole text together in memory, in the order 0000, 0150, 1600, and hands it over in a
// single write. An empty name gives false before anything is written.
bool CQHGeradorArquivoSped1600::GravaArquivo() {
    const std::string nome = GetNomeArquivo();
    if (nome.empty()) return false;
    std::string conteudo;
    EscreveLinhas(conteudo, m_linhas0000);
    EscreveLinhas(conteudo, m_linhas0150);
    EscreveLinhas(conteudo, m_linhas1600);
    return GravaConteudo(nome, conteudo);
}
