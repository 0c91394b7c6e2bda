// The SEF II file's frame: the reads of the branch and the period, the 0000
// line, the C550 group of the manual-sale and coupon screens, the encoders
// and the writing.
#include "vbnucleo/sped/QHGeradorArquivoSEFIIPE.h"

#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/acesso/TabelaOperacoesAcesso.h"
#include "vbnucleo/base/FuncoesValor.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"
#include "vbnucleo/sped/CampoSped.h"
#include "vbnucleo/sped/ConfereLeituraSped.h"

namespace {

using F = CCampoSped;

// Splits the coupons in two: those accepted here get a C550 line with its C560 lines, and
// AdicionaLinhasC550 passes over the others.
bool Manual(const CQHDadosCupom& cupom) {
    return cupom.GetTipoOrigem() == CQHDadosCupom::kOrigemTelaRVM ||
           cupom.GetTipoOrigem() == CQHDadosCupom::kOrigemTelaCupom;
}

// Adds the scaled integers. CURRENCY counts ten-thousandths, so 0.10 plus 0.20 is 1000 + 2000,
// exactly 0.30, where a sum of doubles would drift.
CURRENCY Mais(CURRENCY a, CURRENCY b) {
    a.int64 += b.int64;
    return a;
}

}  // namespace

CQHGeradorArquivoSEFIIPE::CQHGeradorArquivoSEFIIPE() = default;

bool CQHGeradorArquivoSEFIIPE::Cancelado(const CQHDadosCupom& cupom) {
    return cupom.GetSituacao() == CQHDadosCupom::kSituacaoCancelado;
}

bool CQHGeradorArquivoSEFIIPE::ItemCancelado(const CQHDadosCupomItem& item) {
    return item.GetSituacaoItem() == CQHDadosCupomItem::kSituacaoItemCancelado;
}

// The rate is a percentage: 200.00 at 18 gives 3600.00 and then 36.00.
CURRENCY CQHGeradorArquivoSEFIIPE::Imposto(CURRENCY valor, CURRENCY aliquota) {
    return DivideValorPorDouble(MultiplicaValor(valor, aliquota), 100.0);
}

// Releases the list that may still be held when the last run stopped in CarregarDadosEmpresa.
CQHGeradorArquivoSEFIIPE::~CQHGeradorArquivoSEFIIPE() { LiberaPosicoes(); }

std::string CQHGeradorArquivoSEFIIPE::GetNomeArquivo() {
    const std::string pasta = GetDiretorioDestino();
    // An empty folder must give an empty name, which GravaArquivo refuses; joined anyway, the path
    // would point at the root directory.
    return pasta.empty() ? std::string() : pasta + "/SEFIIPE.txt";
}

bool CQHGeradorArquivoSEFIIPE::Confere(long resultado, int operacao) {
    return ConfereLeituraSped(GetConexoes(), resultado, operacao);
}

// The filter is copied to members first because the later steps take the branch and the period
// from there. The lines are then built in the order they have in the file, and the && chain stops
// at the first step that fails, so a read that fails halfway through the coupons never reaches
// GravaArquivo.
bool CQHGeradorArquivoSEFIIPE::GerarArquivo(REG_QH_FILTRO_SEF filtro) {
    GetConexoes();  // made here when the caller handed none
    m_filial = filtro.PonteiroFilial;
    m_dataInicial = filtro.DataInicial;
    m_dataFinal = filtro.DataFinal;
    // Each generation starts from an empty file.
    m_conteudo.clear();
    // A list kept from an earlier run has to go before CarregarDadosEmpresa fills m_posicoes
    // again, or nothing would point to it any more.
    LiberaPosicoes();
    if (CarregarDadosEmpresa() < 0) return false;
    const bool ok =
        MontarRegistro_0000() && MontarRegistro_C550() && MontarRegistro_C600() && GravaArquivo();
    LiberaPosicoes();
    return ok;
}

long CQHGeradorArquivoSEFIIPE::CarregarDadosEmpresa() {
    CQHBufferDados* conexao = GetConexoes();
    if (const long r = conexao->LeBufferFilial(m_filial, &m_dadosFilial); r < 0) return r;
    m_atoCotepe.Limpar();
    const long r = conexao->GetDadosAtoCotepe(m_filial, &m_atoCotepe);
    // Confere can refuse a result that is not negative. It is turned into -1 because GerarArquivo
    // recognises failure only by a value below zero.
    if (!Confere(r, OperacaoAcesso_GetDadosAtoCotepe)) return r < 0 ? r : -1;
    _REG_QH_FILTRO_CUPOMPS cupons{};
    cupons.DataMovimentacaoInicial = m_dataInicial;
    cupons.DataMovimentacaoFinal = m_dataFinal;
    cupons.PonteiroFilial = m_filial;
    return conexao->BuscaPonteirosCupomFiscal(cupons, &m_posicoes);
}

bool CQHGeradorArquivoSEFIIPE::MontarRegistro_0000() { return AdicionaLinhas0000(); }

bool CQHGeradorArquivoSEFIIPE::MontarRegistro_C550() { return AdicionaLinhasC550(); }

bool CQHGeradorArquivoSEFIIPE::MontarRegistro_C600() { return AdicionaLinhasC600(); }

bool CQHGeradorArquivoSEFIIPE::AdicionaLinhas0000() {
    const CQHDadosFilial& f = m_dadosFilial;
    // Each call adds one field, so the order of the calls is the order of the layout. The empty
    // fields hold their places: leaving one out would shift all that follow. The branch's document
    // is passed twice, with length 14 for one field and 11 for another.
    std::string l = "|";
    F::Campo(l, "0000", 4);
    F::Campo(l, "LFPD", 4);
    F::Data(l, m_dataInicial);
    F::Data(l, m_dataFinal);
    F::Campo(l, f.GetRazaoSocial(), 60);
    F::Documento(l, f.GetCnpjCpf(), 14, "0");
    F::Campo(l, f.GetEstado(), 2);
    F::Campo(l, f.GetInscricaoEstadual(), 0, true);
    F::Numero(l, f.GetCodigoMunicipioIBGE(), 7, true, true);
    F::Campo(l, f.GetInscricaoMunicipal(), 0, true);
    F::Campo(l, "");
    F::Campo(l, m_atoCotepe.GetInscricaoSuframa(), 9, true);
    F::Campo(l, "2000", 4);
    F::Campo(l, "0", 1);
    F::Campo(l, "91", 2);
    F::Campo(l, "Brasil", 6);
    F::Campo(l, f.GetNomeFantasia(), 60);
    F::Campo(l, f.GetNumero(), 11);
    F::Documento(l, f.GetCnpjCpf(), 11, "0");
    F::Campo(l, "");
    AdicionaLinha(l);
    return true;
}

bool CQHGeradorArquivoSEFIIPE::LeCupom(uint32_t i, const CQHDadosCupom** cupom) {
    // Only 0 counts as read; a positive result stops the caller as well.
    return m_cursor.Le(GetConexoes(), m_posicoes.Quantidade, m_posicoes.Lista, i, cupom) == 0;
}

void CQHGeradorArquivoSEFIIPE::LiberaPosicoes() {
    // The cursor goes first, since its batch was read through the list that is freed next.
    m_cursor.Esvazia();
    LiberaLista(&m_posicoes);
}

bool CQHGeradorArquivoSEFIIPE::LeComprador(const CQHDadosCupom& cupom, CQHDadosCliente* cliente) {
    const uint32_t numero = cupom.GetPonteiroCliente() != 0
                                ? cupom.GetPonteiroCliente()
                                : m_dadosFilial.GetPonteiroClienteIntegracao();
    *cliente = CQHDadosCliente();
    // Without a client number this succeeds with no read, leaving the blank record set just above.
    // Otherwise only a negative result is a failure.
    return numero == 0 || GetConexoes()->LeBufferCliente(numero, cliente) >= 0;
}

// Adds each C550 line before the C560 lines of its items, which must follow it. The coupon belongs
// to the cursor, so all use of it, AdicionaLinhasC560 included, ends before the next LeCupom.
bool CQHGeradorArquivoSEFIIPE::AdicionaLinhasC550() {
    for (uint32_t i = 0; i < m_posicoes.Quantidade; ++i) {
        const CQHDadosCupom* lido = nullptr;
        if (!LeCupom(i, &lido)) return false;
        const CQHDadosCupom& cupom = *lido;
        // A cancelled coupon is listed only if it has items. One that is not cancelled is listed
        // even without items, with its goods, base and ICMS at zero.
        if (!Manual(cupom) || (Cancelado(cupom) && cupom.GetQuantidadeItem() == 0)) continue;
        CQHDadosCliente comprador;
        if (!LeComprador(cupom, &comprador)) return false;
        CURRENCY mercadorias{}, base{}, icms{};
        for (int j = 0; j < cupom.GetQuantidadeItem(); ++j) {
            const CQHDadosCupomItem& item = cupom.GetRefItem(j);
            if (item.GetTipoProdutoServico() != 'P' || ItemCancelado(item)) continue;
            mercadorias = Mais(mercadorias, item.GetVlrFinalItem());
            const uint8_t st = item.GetSituacaoTributaria();
            // The item already counts as goods here but adds no base. Goods of 10.00 with 'T' at
            // 18 and of 5.00 with 'F' give goods 15.00, base 10.00 and ICMS 1.80.
            if (st == 'F' || st == 'I' || st == 'N' || Cancelado(cupom)) continue;
            // A cancelled coupon has neither base nor ICMS.
            base = Mais(base, item.GetVlrFinalItem());
            icms = Mais(icms, Imposto(item.GetVlrFinalItem(), item.GetAliquota()));
        }
        CURRENCY descontos =
            Mais(cupom.GetVlrDescontoEspecial(), cupom.GetVlrDescontoCondicaoPgto());
        descontos = Mais(descontos, cupom.GetVlrTotalDescontosItens());
        std::string l = "|";
        F::Campo(l, "C550", 4);
        F::Documento(l, comprador.GetCnpjCpf(), 11, "0");
        F::Documento(l, comprador.GetCnpjCpf(), 14, "0");
        F::Campo(l, "02", 2);
        F::Campo(l, Cancelado(cupom) ? "90" : "00");
        F::Campo(l, "U", 3);
        F::Campo(l, "");
        F::Numero(l, cupom.GetNumeroCOO(), 9, false, true);
        F::Data(l, cupom.GetDataEmissao());
        F::Campo(l, "SP10", 4);
        F::Valor(l, cupom.GetVlrTotalAPagar(), 2);
        F::Valor(l, descontos, 2);
        F::Valor(l, cupom.GetVlrTotalAcrescimosItens(), 2);
        F::Valor(l, mercadorias, 2);
        F::Valor(l, base, 2);
        F::Valor(l, icms, 2);
        F::Campo(l, "");
        AdicionaLinha(l);
        if (!AdicionaLinhasC560(cupom)) return false;
    }
    return true;
}

// Fields 2 to 11 of C560 and C610: the item, its product and unit, values,
// CST and CFOP.
bool CQHGeradorArquivoSEFIIPE::AdicionaItem(std::string& l, const CQHDadosCupomItem& item) {
    CQHDadosProdutoServico produto;
    CQHDadosUnidadeMedida unidade;
    // The product is read first because it holds the pointer to the unit, and || skips the second
    // read if the first fails. On false the line lacks its item fields, and AdicionaLinhasC560
    // returns without adding it.
    if (GetConexoes()->LeBufferProdutoServico(item.GetPonteiroProdutoServicoChave(), &produto, 1) <
            0 ||
        GetConexoes()->LeBufferUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade) < 0) {
        return false;
    }
    F::Numero(l, item.GetNumeroItem(), 0, false, true);
    F::Campo(l, produto.GetCodigoProdutoServicoVelmo(), 28);
    F::Campo(l, unidade.GetCodigo(), 10);
    F::Valor(l, item.GetVlrUnitario(), 6);
    F::Valor(l, item.GetQuantidade(), 6);
    // The discount is stored per unit: 0.50 on a quantity of 3 is written as 1.50.
    F::Valor(l, MultiplicaValor(item.GetVlrDescontoUnitario(), item.GetQuantidade()), 2);
    F::Campo(l, "0,00");
    F::Valor(l, item.GetVlrFinalItem(), 2);
    AdicionaCST(l, CstDoItem(item));
    F::Campo(l, item.GetCodigoCFOP(), 4, true);
    return true;
}

std::string CQHGeradorArquivoSEFIIPE::CstDoItem(const CQHDadosCupomItem& item) {
    // Taxed by ISS, not by ICMS: the EFD's CST of a service.
    if (item.GetTipoProdutoServico() == 'S') return "090";
    const std::string cst = item.GetCodigoSituacaoTributaria();
    if (!cst.empty()) return cst;
    // Stored without a code: the code of origin 0 for its tax situation.
    switch (item.GetSituacaoTributaria()) {
        case 'T':
            return "000";
        case 'F':
            return "060";
        case 'I':
            return "040";
        case 'N':
            return "041";
        default:
            return cst;
    }
}

// Every item gets a line, cancelled or not. Cancelling the item or the whole coupon only zeroes
// the last three values: base, rate and ICMS.
bool CQHGeradorArquivoSEFIIPE::AdicionaLinhasC560(const CQHDadosCupom& cupom) {
    for (int j = 0; j < cupom.GetQuantidadeItem(); ++j) {
        const CQHDadosCupomItem& item = cupom.GetRefItem(j);
        std::string l = "|";
        F::Campo(l, "C560", 4);
        if (!AdicionaItem(l, item)) return false;
        const bool tributado = item.GetSituacaoTributaria() == 'T';
        const bool ativo = !Cancelado(cupom) && !ItemCancelado(item);
        F::Valor(l, ativo && tributado ? item.GetVlrFinalItem() : CURRENCY{}, 2);
        // The rate depends on the item being a product, not on 'T', so an active product with 'F'
        // shows its stored rate beside a zero base and zero ICMS.
        F::Valor(l, ativo && item.GetTipoProdutoServico() == 'P' ? item.GetAliquota() : CURRENCY{},
                 2);
        // Divides the rate before multiplying, the reverse of Imposto: 18 becomes 0.18, and 200.00
        // times 0.18 is 36.00.
        F::Valor(l,
                 ativo && tributado
                     ? MultiplicaValor(item.GetVlrFinalItem(),
                                       DivideValorPorDouble(item.GetAliquota(), 100.0))
                     : CURRENCY{},
                 2);
        AdicionaLinha(l);
    }
    return true;
}

void CQHGeradorArquivoSEFIIPE::AdicionaCST(std::string& linha, const std::string& codigo) {
    std::string cst = codigo;
    // A stored two-digit code has origin 0, as the EFD writes it.
    if (!cst.empty() && cst.size() < 3) cst.insert(0, 3 - cst.size(), '0');
    if (cst.size() >= 3) {
        // Skips the origin digit and takes the two after it, so "270" becomes "220" with its
        // origin 2 kept. The tests use this copy, so one replacement cannot set off another.
        const std::string tributacao = cst.substr(1, 2);
        if (tributacao == "10") cst.replace(1, 2, "00");
        if (tributacao == "30") cst.replace(1, 2, "40");
        if (tributacao == "70") cst.replace(1, 2, "20");
    }
    F::Campo(linha, cst, 4);
}

// Only the text in memory grows here; the disk is not touched until GravaArquivo, after the last
// line has been built.
void CQHGeradorArquivoSEFIIPE::AdicionaLinha(const std::string& linha) {
    m_conteudo += linha;
    m_conteudo += NewLine();
}

bool CQHGeradorArquivoSEFIIPE::GravaArquivo() {
    const std::string nome = GetNomeArquivo();
    // With no name there is nowhere to write, and the run ends as failed although its lines are
    // complete.
    if (nome.empty()) return false;
    return GravaConteudo(nome, m_conteudo);
}
