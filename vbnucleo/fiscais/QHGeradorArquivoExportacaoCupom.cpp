#include "vbnucleo/fiscais/QHGeradorArquivoExportacaoCupom.h"

#include <algorithm>
#include <cctype>

#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/base/QHFuncoesTexto.h"
#include "vbnucleo/base/QHTabelasCodigo.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosCondicaoPagto.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosFilial.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosProdutoServico.h"
#include "vbnucleo/registros/QHDadosProdutoServicoCodigo.h"
#include "vbnucleo/registros/QHDadosTabelaPreco.h"
#include "vbnucleo/registros/QHDadosUnidadeMedida.h"
#include "vbnucleo/registros/QHDadosVendedor.h"
#include "vbnucleo/registros/QHFiltrosCupom.h"

namespace {

// Coupon selection bits.
constexpr uint32_t kLinhaCupom = 0x0001;
constexpr uint32_t kItens = 0x0002;
// Set alone by fields 29 and 30, which need the first payment's condition but write no P line.
constexpr uint32_t kPagamentos = 0x0008;
// Part of kCamposPagamento and tested before a P line is built. Fields 29 and 30 do not set it,
// which keeps payments loaded for the C line from producing P lines.
constexpr uint32_t kLinhaPagamento = 0x0020;
constexpr uint32_t kConsumidor = 0x0200;
// Every payment field reads the payments, their parcels, their forms and the
// forms' index entries.
constexpr uint32_t kCamposPagamento = 0x0078;

// Product selection bits.
constexpr uint16_t kProduto = 0x0001;
// Has an effect only together with kProduto, since the codes are taken from the product record.
// MarcaLeitura sets both for fields 51 to 54.
constexpr uint16_t kCodigos = 0x0200;

// Extra loads.
constexpr uint8_t kFilial = 0x01;
constexpr uint8_t kECF = 0x02;
constexpr uint8_t kTabelaProduto = 0x04;
constexpr uint8_t kTabelaServico = 0x08;
constexpr uint8_t kVendedor = 0x10;
constexpr uint8_t kCliente = 0x20;
constexpr uint8_t kUnidade = 0x40;
// The eight loads use up the bits of a uint8_t; a ninth needs a wider type. These bits are not
// passed to the facade: the AdicionaLinha methods test them to decide which records to read.
constexpr uint8_t kFormaPagto = 0x80;

constexpr uint32_t kUltimoCampoCupom = 30;
constexpr uint32_t kUltimoCampoItem = 60;

char SimNao(bool sim) { return sim ? 'S' : 'N'; }

// The origin's name in capitals without "-" ("DAV-OS" gives "DAVOS").
std::string NomeOrigem(uint8_t origem) {
    // The cast to unsigned char matters: toupper is undefined for negative values, and an accented
    // byte is negative where char is signed.
    std::string nome;
    for (char c : GetNomeOrigemDocumento(origem))
        if (c != '-') nome += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return nome;
}

}  // namespace

CQHGeradorArquivoExportacaoCupom::CQHGeradorArquivoExportacaoCupom() = default;

// After a failed export the positions are still held, and this is where they go if no other run
// follows.
CQHGeradorArquivoExportacaoCupom::~CQHGeradorArquivoExportacaoCupom() { LiberaPosicoes(); }

void CQHGeradorArquivoExportacaoCupom::LiberaPosicoes() {
    LiberaLista(&m_posicoes);
    // Zeroed after the release, so a later call does not meet the old pointer and the loop in
    // GerarDados sees no positions.
    m_posicoes = {};
}

// Adds to the plan what one field needs; bits only accumulate, so the order of the fields does not
// matter. Field 17 marks the coupon line and the establishment, while field 54 marks the items,
// the product and its codes. A field added to a switch below must also be marked here, or its
// record stays empty and the field comes out blank.
void CQHGeradorArquivoExportacaoCupom::MarcaLeitura(uint32_t codigo, REG_LEITURA_CUPOM& leitura) {
    if (codigo > kUltimoCampo) return;
    if (codigo <= kUltimoCampoCupom) {
        leitura.Cupom |= kLinhaCupom;
        if (codigo == 16 || codigo == 17) leitura.Extra |= kFilial;
        if (codigo >= 18 && codigo <= 20) leitura.Extra |= kECF;
        if (codigo == 21) leitura.Extra |= kTabelaProduto;
        if (codigo == 22) leitura.Extra |= kTabelaServico;
        if (codigo == 23) leitura.Extra |= kVendedor;
        if (codigo == 24) leitura.Extra |= kCliente;
        if (codigo >= 25 && codigo <= 28) leitura.Cupom |= kConsumidor;
        // The condition's code and name are reached through the first payment, so the payments
        // must be read with the coupon.
        if (codigo >= 29) leitura.Cupom |= kPagamentos;
    } else if (codigo <= kUltimoCampoItem) {
        leitura.Cupom |= kItens;
        // Fields 31 to 50 come from the coupon's own item; from 51 on, the product record is
        // needed.
        if (codigo >= 51) leitura.Produto |= kProduto;
        if (codigo <= 54 && codigo >= 51) leitura.Produto |= kCodigos;
        // The unit is found through the product, which the line for codes from 51 up has already
        // marked.
        if (codigo == 60) leitura.Extra |= kUnidade;
    } else {
        // Code 64 too: alone it would read no payment and write no line.
        leitura.Cupom |= kCamposPagamento;
        // Only the form's code and description come from its own record; 63 to 67 use what the
        // coupon holds.
        if (codigo <= 62) leitura.Extra |= kFormaPagto;
    }
}

std::unique_ptr<CQHGeradorArquivoExportacaoBase::REG_LEITURA_BASE>
CQHGeradorArquivoExportacaoCupom::CriaTipoLeitura() {
    m_camposCupom.RemoveTodos();
    m_camposItem.RemoveTodos();
    m_camposPagamento.RemoveTodos();
    auto leitura = std::make_unique<REG_LEITURA_CUPOM>();
    for (int i = 0; i < m_exportacao->GetQuantidadeCampo(); ++i) {
        const CQHDadosExportacaoCampo& campo = m_exportacao->GetRefCampo(i);
        const uint32_t codigo = campo.GetCampo();
        if (codigo > kUltimoCampo) continue;
        MarcaLeitura(codigo, *leitura);
        if (codigo <= kUltimoCampoCupom)
            m_camposCupom.Adiciona(campo);
        else if (codigo <= kUltimoCampoItem)
            m_camposItem.Adiciona(campo);
        else
            m_camposPagamento.Adiciona(campo);
    }
    return leitura;
}

const CQHGeradorArquivoExportacaoCupom::REG_LEITURA_CUPOM&
CQHGeradorArquivoExportacaoCupom::Leitura() const {
    // The cast holds because CriaTipoLeitura creates no other type. It needs a plan in m_leitura,
    // so it must not be called before GerarArquivo has made one.
    return static_cast<const REG_LEITURA_CUPOM&>(*m_leitura);
}

// Drops the coupons and positions of an earlier run before fetching new ones, which also covers a
// run that failed halfway.
bool CQHGeradorArquivoExportacaoCupom::CarregaDados(const REG_PARAMETROS_BASE& parametros) {
    m_cupons.RemoveTodos();
    LiberaPosicoes();
    // Zeroed, so the filter fields not set below hold 0 and not leftover memory.
    _REG_QH_FILTRO_CUPOMPS filtro{};
    filtro.PonteiroFilial = parametros.Parametro[kParametroFilial];
    filtro.PonteiroEmissorECF = parametros.Parametro[kParametroECF];
    filtro.DataMovimentacaoInicial = parametros.Parametro[kParametroDataInicial];
    filtro.DataMovimentacaoFinal = parametros.Parametro[kParametroDataFinal];
    // Only the positions now; GerarDados reads the coupons a slice at a time.
    return Confere(GetConexoes()->BuscaPonteirosCupomFiscal(filtro, &m_posicoes),
                   OperacaoAcesso_BuscaPonteirosCupomFiscal);
}

// Reads the positions in slices, so memory holds the full records of one slice while the lines
// grow. If a slice were 100 coupons, 250 positions would be read as 100, 100 and 50. With no
// positions the result is true with no lines, and the base class writes an empty file.
bool CQHGeradorArquivoExportacaoCupom::GerarDados(Linhas& linhas) {
    linhas.clear();
    CQHBufferDados* c = GetConexoes();
    for (uint32_t inicio = 0; inicio < m_posicoes.Quantidade; inicio += kCuponsPorLeitura) {
        // The last slice may be shorter; without the limit the read would run past the end of the
        // position list.
        const uint32_t n = std::min(kCuponsPorLeitura, m_posicoes.Quantidade - inicio);
        m_cupons.RemoveTodos();
        if (!Confere(
                c->LePonteirosCupomFiscal(n, &m_posicoes.Lista[inicio], &m_cupons, Leitura().Cupom),
                OperacaoAcesso_LePonteirosCupomFiscal)) {
            return false;
        }
        for (int i = 0; i < m_cupons.GetQuantidade(); ++i)
            if (!AdicionaCupom(m_cupons.GetRef(i), linhas)) return false;
    }
    // Released before the file is written, as only the lines are needed from here on. A failed
    // return skips this and leaves the release to the next CarregaDados or the destructor.
    m_cupons.RemoveTodos();
    LiberaPosicoes();
    return true;
}

// Splits what a form received into the part that settles each parcel. The open amounts carry over
// between the forms of a payment: with a parcel of 100.00, a first form of 60.00 applies 60.00 and
// leaves 40.00 open, and a second of 50.00 applies 40.00. The remaining 10.00 shows up in field
// 66. The results stand in the order of the form's entries, which is how the P line finds its own.
bool CQHGeradorArquivoExportacaoCupom::AplicaParcelas(const CQHDadosCupomFormaPagamento& forma,
                                                      std::vector<int64_t>& abertos,
                                                      T_Lista<CY>& aplicados) {
    aplicados.RemoveTodos();
    for (int i = 0; i < forma.GetQuantidadeIndiceParcela(); ++i) {
        const CQHDadosCupomIndiceParcelaPagto& indice = forma.GetRefIndiceParcela(i);
        // Checked before the access below, and it also protects field 67, which uses the same
        // index to reach the parcel.
        if (indice.GetIndiceParcela() >= abertos.size()) return false;
        int64_t& aberto = abertos[indice.GetIndiceParcela()];
        const int64_t recebido = indice.GetVlrRecebidoParcela().int64;
        // The smaller of the two, so the open amount cannot drop below zero and a settled parcel
        // takes nothing more.
        const int64_t aplicado = std::min(aberto, recebido);
        aberto -= aplicado;
        aplicados.Adiciona(CyDe(aplicado));
    }
    return true;
}

bool CQHGeradorArquivoExportacaoCupom::AdicionaCupom(const CQHDadosCupom& cupom, Linhas& linhas) {
    if (!AdicionaLinha(cupom, linhas)) return false;
    for (int i = 0; i < cupom.GetQuantidadeItem(); ++i)
        if (!AdicionaLinha(cupom.GetRefItem(i), linhas)) return false;
    for (int p = 0; p < cupom.GetQuantidadePagamento(); ++p) {
        const CQHDadosCupomPagamento& pagamento = cupom.GetRefPagamento(p);
        // Refilled for each payment, because an entry's index counts the parcels of its own
        // payment. It is not refilled between forms, since a later form may only settle what the
        // earlier ones left open.
        m_abertos.clear();
        for (int i = 0; i < pagamento.GetQuantidadeParcela(); ++i)
            m_abertos.push_back(pagamento.GetRefParcela(i).GetVlrParcela().int64);
        for (int f = 0; f < pagamento.GetQuantidadeFormaPagamento(); ++f) {
            const CQHDadosCupomFormaPagamento& forma = pagamento.GetRefFormaPagamento(f);
            // A stored coupon whose entry names a missing parcel is refused
            // by name rather than exported with an amount from nowhere.
            if (!AplicaParcelas(forma, m_abertos, m_aplicados)) {
                // The cause must be recorded before returning, as no facade call failed here to
                // leave one. The COO number in the text lets the user find the coupon.
                Falha(
                    kMensagemParcelaInexistente,
                    TextoMensagem(kMensagemParcelaInexistente, std::to_string(cupom.GetNumeroCOO()),
                                  "O cupom de COO %s tem um pagamento de parcela inexistente."));
                return false;
            }
            // One line per entry: a form spread over three parcels gives three P lines, and a form
            // without entries gives none.
            for (int i = 0; i < forma.GetQuantidadeIndiceParcela(); ++i)
                if (!AdicionaLinha(pagamento, linhas, f, i)) return false;
        }
    }
    return true;
}

// Builds the C line in two steps: first it reads the records that the plan asks for, then it
// formats the fields in their configured order. Records that are not read stay as constructed, so
// the switch can use them without further tests. A failed read ends the export, with the cause
// left by the facade.
bool CQHGeradorArquivoExportacaoCupom::AdicionaLinha(const CQHDadosCupom& cupom, Linhas& linhas) {
    const REG_LEITURA_CUPOM& leitura = Leitura();
    if (!(leitura.Cupom & kLinhaCupom)) return true;
    CQHBufferDados* c = GetConexoes();
    CQHDadosFilial filial;
    CQHDadosEmissorECF ecf;
    CQHDadosTabelaPreco tabelaProduto, tabelaServico;
    CQHDadosCupomDadosCliente consumidor;
    CQHDadosCliente cliente;
    CQHDadosVendedor vendedor;
    CQHDadosCondicaoPagto condicao;
    // A reference of 0 names no record: the fields stay empty.
    if ((leitura.Extra & kFilial) && cupom.GetPonteiroFilial() != 0 &&
        c->LeBufferFilial(cupom.GetPonteiroFilial(), &filial) < 0)
        return false;
    if ((leitura.Extra & kECF) && cupom.GetPonteiroEmissorECF() != 0 &&
        c->LeBufferEmissorECF(cupom.GetPonteiroEmissorECF(), &ecf, 255) < 0)
        return false;
    if ((leitura.Extra & kTabelaProduto) && cupom.GetPonteiroTabelaPrecoProduto() != 0 &&
        c->LeBufferTabelaPreco(cupom.GetPonteiroTabelaPrecoProduto(), &tabelaProduto, 1) < 0)
        return false;
    if ((leitura.Extra & kTabelaServico) && cupom.GetPonteiroTabelaPrecoServico() != 0 &&
        c->LeBufferTabelaPreco(cupom.GetPonteiroTabelaPrecoServico(), &tabelaServico, 1) < 0)
        return false;
    // The consumer is stored inside the coupon, so this takes no further read. Only the first
    // entry is used.
    if ((leitura.Cupom & kConsumidor) && cupom.GetQuantidadeCliente() > 0)
        consumidor = cupom.GetRefCliente(0);
    if ((leitura.Extra & kCliente) && cupom.GetPonteiroCliente() != 0 &&
        c->LeBufferCliente(cupom.GetPonteiroCliente(), &cliente) < 0)
        return false;
    if ((leitura.Extra & kVendedor) && cupom.GetPonteiroVendedor() != 0 &&
        c->LeBufferVendedor(cupom.GetPonteiroVendedor(), &vendedor) < 0)
        return false;
    // Only the first payment's condition is exported, even when the coupon has several payments.
    if ((leitura.Cupom & kPagamentos) && cupom.GetQuantidadePagamento() > 0) {
        const uint32_t ponteiro = cupom.GetRefPagamento(0).GetPonteiroCondicaoPagamento();
        if (ponteiro != 0 && c->LeBufferCondicaoPagto(ponteiro, &condicao, 1) < 0) return false;
    }

    std::string linha;
    for (int i = 0; i < m_camposCupom.GetQuantidade(); ++i) {
        const CQHDadosExportacaoCampo& campo = m_camposCupom.GetRef(i);
        // The letter goes in with the first field and a separator comes before each field, so none
        // trails at the end. With ";" and fields 0 and 1, COO 123 and CCF 45 give "C;123;45"; at
        // fixed width the first field follows the letter directly.
        if (i == 0) linha += 'C';
        AppendSeparador(linha);
        switch (campo.GetCampo()) {
            case 0:
                AppendInteiro(linha, cupom.GetNumeroCOO(), campo);
                break;
            case 1:
                AppendInteiro(linha, cupom.GetNumeroCCF(), campo);
                break;
            case 2:
                AppendDataHora(linha, cupom.GetDataMovimentacao(), campo);
                break;
            case 3:
                AppendDataHora(linha, cupom.GetDataEmissao(), campo);
                break;
            case 4:
                AppendDataHora(linha, cupom.GetHoraEmissao(), campo);
                break;
            case 5:
                AppendTexto(linha, NomeOrigem(cupom.GetTipoOrigem()), campo);
                break;
            case 6:
                AppendChar(linha, SimNao(cupom.GetSituacao() == 2), campo);
                break;
            case 7:
                AppendTexto(linha, cupom.GetMD5_Emissor(), campo);
                break;
            case 8:
                AppendValor(linha, cupom.GetVlrDescontoEspecial(), campo);
                break;
            case 9:
                AppendValor(linha, cupom.GetVlrDescontoCondicaoPgto(), campo);
                break;
            case 10:
                AppendValor(linha, cupom.GetVlrAcrescimosCondicaoPagto(), campo);
                break;
            case 11:
                AppendValor(linha, cupom.GetVlrTotalDescontosItens(), campo);
                break;
            case 12:
                AppendValor(linha, cupom.GetVlrTotalAcrescimosItens(), campo);
                break;
            case 13:
                AppendValor(linha, cupom.GetVlrTotalItens(), campo);
                break;
            case 14:
                AppendValor(linha, cupom.GetVlrTotalAPagar(), campo);
                break;
            case 15:
                AppendValor(linha, cupom.GetVlrTotalRecebido(), campo);
                break;
            case 16:
                AppendTexto(linha, filial.GetCodigo(), campo);
                break;
            case 17:
                // Leaves the digits alone: 12.345.678/0001-90 becomes 12345678000190.
                AppendTexto(linha, SomenteDigitos(filial.GetCnpjCpf()), campo);
                break;
            case 18:
                AppendInteiro(linha, ecf.GetNroCaixa(), campo);
                break;
            case 19:
                AppendTexto(linha, ecf.GetCodigo(), campo);
                break;
            case 20:
                AppendTexto(linha, ecf.GetNumeroSerial(), campo);
                break;
            case 21:
                AppendTexto(linha, tabelaProduto.GetCodigoTabelaPreco(), campo);
                break;
            case 22:
                AppendTexto(linha, tabelaServico.GetCodigoTabelaPreco(), campo);
                break;
            case 23:
                AppendTexto(linha, vendedor.GetCodigo(), campo);
                break;
            case 24:
                AppendTexto(linha, cliente.GetCodigo(), campo);
                break;
            case 25:
                AppendTexto(linha, SomenteDigitos(consumidor.GetCpfCnpj()), campo);
                break;
            case 26:
                // The type is stored as a character code. A coupon without a consumer has no type
                // to show, and AppendChar turns a zero into an empty text.
                AppendChar(linha, static_cast<char>(consumidor.GetTipoPessoa()), campo);
                break;
            case 27:
                AppendChar(linha, SimNao(consumidor.GetExterior() != 0), campo);
                break;
            case 28:
                AppendTexto(linha, consumidor.GetNomeCliente(), campo);
                break;
            case 29:
                AppendTexto(linha, condicao.GetCodigo(), campo);
                break;
            case 30:
                AppendTexto(linha, condicao.GetNome(), campo);
                break;
        }
    }
    if (!linha.empty()) linhas.push_back(std::move(linha));
    return true;
}

bool CQHGeradorArquivoExportacaoCupom::AdicionaLinha(const CQHDadosCupomItem& item,
                                                     Linhas& linhas) {
    const REG_LEITURA_CUPOM& leitura = Leitura();
    if (!(leitura.Cupom & kItens)) return true;
    CQHBufferDados* c = GetConexoes();
    CQHDadosProdutoServico produto;
    CQHDadosProdutoServicoCodigo codigo;
    CQHDadosUnidadeMedida unidade;
    if (leitura.Produto & kProduto) {
        // The selection goes along, so the product's codes are requested only when one of the
        // fields 51 to 54 is configured.
        if (c->LeBufferProdutoServico(item.GetPonteiroProdutoServicoChave(), &produto,
                                      leitura.Produto) < 0)
            return false;
        // Fields 51 to 54 all come from the product's first code entry. A product without one
        // leaves them empty.
        if ((leitura.Produto & kCodigos) && produto.GetQuantidadeCodigo() > 0)
            codigo = produto.GetRefCodigo(0);
        // Must follow the product read, which supplies the unit's reference. A product without a
        // unit leaves field 60 empty and is no error.
        if ((leitura.Extra & kUnidade) && produto.GetPonteiroUnidadeMedida() != 0 &&
            c->LeBufferUnidadeMedida(produto.GetPonteiroUnidadeMedida(), &unidade) < 0)
            return false;
    }

    std::string linha;
    for (int i = 0; i < m_camposItem.GetQuantidade(); ++i) {
        const CQHDadosExportacaoCampo& campo = m_camposItem.GetRef(i);
        // Same layout as the C line: the letter once, then a separator before each field.
        if (i == 0) linha += 'I';
        AppendSeparador(linha);
        switch (campo.GetCampo()) {
            case 31:
                AppendValor(linha, item.GetQuantidade(), campo);
                break;
            case 32:
                AppendValor(linha, item.GetVlrUnitario(), campo);
                break;
            case 33:
                AppendValor(linha, item.GetVlrTotalItem(), campo);
                break;
            case 34:
                AppendValor(linha, item.GetVlrTotalDesconto(), campo);
                break;
            case 35:
                AppendValor(linha, item.GetVlrTotalAcrescimo(), campo);
                break;
            case 36:
                AppendValor(linha, item.GetVlrTotalAproxTributos(), campo);
                break;
            case 37:
                AppendValor(linha, item.GetVlrDescontoRateio(), campo);
                break;
            case 38:
                AppendValor(linha, item.GetVlrAcrescimoRateio(), campo);
                break;
            case 39:
                AppendValor(linha, item.GetVlrFinalItem(), campo);
                break;
            case 40:
                AppendValor(linha, item.GetAliquota(), campo);
                break;
            case 41:
                AppendValor(linha, item.GetVlrAliquota(), campo);
                break;
            case 42:
                AppendValor(linha, item.GetVlrIPI(), campo);
                break;
            case 43:
                AppendValor(linha, item.GetVlrPis(), campo);
                break;
            case 44:
                AppendValor(linha, item.GetVlrCofins(), campo);
                break;
            case 45:
                AppendInteiro(linha, item.GetNumeroItem(), campo);
                break;
            case 46:
                AppendInteiro(linha, item.GetCodigoTipoItem(), campo);
                break;
            case 47:
                AppendChar(linha, SimNao(item.GetSituacaoItem() == 2), campo);
                break;
            case 48:
                // This field and the next are stored as numbers that hold a character code; the
                // cast makes them print as a letter, not as digits.
                AppendChar(linha, static_cast<char>(item.GetTipoProdutoServico()), campo);
                break;
            case 49:
                AppendChar(linha, static_cast<char>(item.GetSituacaoTributaria()), campo);
                break;
            case 50:
                AppendTexto(linha, item.GetComplemento(), campo);
                break;
            case 51:
                AppendTexto(linha, codigo.GetCodigoPadrao(), campo);
                break;
            case 52:
                AppendTexto(linha, codigo.GetCodigoReferencia(), campo);
                break;
            case 53:
                AppendTexto(linha, codigo.GetCodigoBarras(), campo);
                break;
            case 54:
                AppendTexto(linha, codigo.GetCodigoGTIN(), campo);
                break;
            case 55:
                AppendTexto(linha, produto.GetNomeProdutoServico(), campo);
                break;
            case 56:
                AppendTexto(linha, produto.GetCodigoNCM(), campo);
                break;
            case 57:
                AppendTexto(linha, produto.GetCodigoItemGrade1(), campo);
                break;
            case 58:
                AppendTexto(linha, produto.GetCodigoItemGrade2(), campo);
                break;
            case 59:
                AppendTexto(linha, produto.GetCodigoItemGrade3(), campo);
                break;
            case 60:
                AppendTexto(linha, unidade.GetCodigo(), campo);
                break;
        }
    }
    if (!linha.empty()) linhas.push_back(std::move(linha));
    return true;
}

// Writes the P line for one entry of one form. AplicaParcelas must have run for this same form
// just before, because the applied amounts are taken from m_aplicados by the entry's position;
// amounts left from another form would be printed without an error.
bool CQHGeradorArquivoExportacaoCupom::AdicionaLinha(const CQHDadosCupomPagamento& pagamento,
                                                     Linhas& linhas, int forma, int indice) {
    const REG_LEITURA_CUPOM& leitura = Leitura();
    if (!(leitura.Cupom & kLinhaPagamento)) return true;
    const CQHDadosCupomFormaPagamento& formaCupom = pagamento.GetRefFormaPagamento(forma);
    CQHDadosFormaPagto registro;
    // Read only for fields 61 and 62, and again for each entry of the form.
    if ((leitura.Extra & kFormaPagto) &&
        GetConexoes()->LeBufferFormaPagto(formaCupom.GetPonteiroFormaPagamento(), &registro) < 0)
        return false;
    const CQHDadosCupomIndiceParcelaPagto& entrada = formaCupom.GetRefIndiceParcela(indice);
    // Entry and applied amount share the same index.
    const CY aplicado = m_aplicados.GetQuantidade() == 0 ? CyDe(0) : m_aplicados.Get(indice);
    const CY recebido = entrada.GetVlrRecebidoParcela();

    std::string linha;
    for (int i = 0; i < m_camposPagamento.GetQuantidade(); ++i) {
        const CQHDadosExportacaoCampo& campo = m_camposPagamento.GetRef(i);
        if (i == 0) linha += 'P';
        AppendSeparador(linha);
        switch (campo.GetCampo()) {
            case 61:
                AppendTexto(linha, registro.GetCodigo(), campo);
                break;
            case 62:
                AppendTexto(linha, registro.GetDescricao(), campo);
                break;
            case 63:
                AppendChar(linha, SimNao(formaCupom.GetIndicadorEntrada() == 1), campo);
                break;
            case 64:
                AppendValor(linha, aplicado, campo);
                break;
            case 65:
                AppendValor(linha, recebido, campo);
                break;
            case 66:
                // What was received beyond the parcel's open amount: 50.00 received against 40.00
                // open gives 10.00. It is never negative, since the applied part is at most the
                // received one.
                AppendValor(linha, CyDe(recebido.int64 - aplicado.int64), campo);
                break;
            case 67:
                // The index was already checked against this payment's parcels by AplicaParcelas,
                // so it can be used directly here.
                AppendDataHora(
                    linha, pagamento.GetRefParcela(entrada.GetIndiceParcela()).GetDataVencimento(),
                    campo);
                break;
        }
    }
    if (!linha.empty()) linhas.push_back(std::move(linha));
    return true;
}
