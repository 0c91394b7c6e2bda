// Programming of CQHAcessoECF: tax rates, payment forms, the day's net sales
// and the PAF-ECF parametrisation report.

#include <algorithm>
#include <cstring>

#include "vbnucleo/base/QHFuncoesTexto.h"
#include "vbnucleo/registros/QHDadosEmissorECFAliquota.h"
#include "vbnucleo/registros/T_Lista.h"
#include "vbtelas/impressora/QHAcessoECF.h"
#include "vbtelas/impressora/TextoImpressora.h"
#include "vbtelas/kit/FormatacaoTelas.h"

// Reads the rates programmed in the printer into lista. The list is emptied before the driver is
// asked, so a failure leaves it empty and not holding rates from an earlier read.
bool CQHAcessoECF::VerificaAliquotas(T_Lista<CQHDadosEmissorECFAliquota>* lista) {
    lista->RemoveTodos();
    REG_VBDRIVER_LISTA_ALIQUOTAS aliquotas{};
    if (!m_conexao->VerificaAliquotas(aliquotas)) return SetErroImpressora();
    for (uint16_t i = 0; i < aliquotas.Quantidade; ++i) {
        const REG_VBDRIVER_ALIQUOTA& a = aliquotas.Lista[i];
        CQHDadosEmissorECFAliquota aliquota;
        aliquota.SetAliquota(a.Aliquota);
        // The driver's ISSQN flag becomes the record's type: a nonzero flag gives 1, zero gives 0.
        // ProgramaAliquotas does the reverse, so both must keep the same convention.
        aliquota.SetTipoAliquota(a.ISSQN != 0 ? 1 : 0);
        // The code is a fixed-width field that may have no terminating zero, so strnlen bounds the
        // read to its size.
        aliquota.SetCodigoAliquota(std::string(a.Codigo, strnlen(a.Codigo, sizeof a.Codigo)));
        lista->Adiciona(aliquota);
    }
    // The entries were copied into records above, and the array the driver filled in is released
    // here with delete[], so it must come from new[].
    delete[] aliquotas.Lista;
    return true;
}

// An empty list counts as success and the printer is not called. Otherwise the whole list goes to
// the driver in one call.
bool CQHAcessoECF::ProgramaAliquotas(T_Lista<CQHDadosEmissorECFAliquota>* lista) {
    if (lista->GetQuantidade() == 0) return true;
    // The vector owns the entries and the driver receives only a pointer to them, so the vector
    // must outlive the call and, unlike in VerificaAliquotas, nothing is deleted by hand.
    std::vector<REG_VBDRIVER_ALIQUOTA> entradas(static_cast<std::size_t>(lista->GetQuantidade()));
    for (int i = 0; i < lista->GetQuantidade(); ++i) {
        const CQHDadosEmissorECFAliquota& origem = lista->GetRef(i);
        REG_VBDRIVER_ALIQUOTA& a = entradas[static_cast<std::size_t>(i)];
        std::memset(&a, 0, sizeof a);
        a.Aliquota = origem.GetAliquota();
        const std::string codigo = origem.GetCodigoAliquota();
        // The copy is cut at the field's width. A shorter code is followed by the zeros set above;
        // one that fills the field has no terminator, which is how VerificaAliquotas expects to
        // read it.
        std::memcpy(a.Codigo, codigo.data(), std::min(codigo.size(), sizeof a.Codigo));
        a.ISSQN = origem.GetTipoAliquota() != 0 ? 1 : 0;
    }
    REG_VBDRIVER_LISTA_ALIQUOTAS aliquotas{};
    // The count field has 16 bits, so a list must not hold more than 65535 rates.
    aliquotas.Quantidade = static_cast<uint16_t>(entradas.size());
    aliquotas.Lista = entradas.data();
    if (!m_conexao->ProgramaAliquotas(aliquotas)) return SetErroImpressora();
    return true;
}

// Changes only the printer. The names in m_formas are not touched here; InicializaAcesso loads
// them when asked to.
bool CQHAcessoECF::ProgramaFormaPagamento(const std::string& nome, bool vinculado) {
    if (!m_conexao->ProgramaFormaPagamento(nome, vinculado)) return SetErroImpressora();
    return true;
}

// Gross sales less discounts and cancellations, with valor zeroed first so that a failure does not
// leave an old figure in it.
bool CQHAcessoECF::GetVendaLiquida(CY& valor) {
    valor = CY{};
    // A printer that does not answer gives no figure.
    CY bruta{}, descontos{}, cancelamentos{};
    if (!m_conexao->VendaBruta(bruta) || !m_conexao->GetDescontos(descontos) ||
        !m_conexao->GetCancelamentos(cancelamentos)) {
        return SetErroImpressora();
    }
    // CY counts ten-thousandths, so the subtraction is exact: 1000000 (100.00) less 50000 (5.00)
    // less 100000 (10.00) gives 850000, or 85.00.
    valor.int64 = bruta.int64 - descontos.int64 - cancelamentos.int64;
    return true;
}

namespace {

// Each line of a block wrapped at a blank before the printer's column 48,
// where the printer would break it in mid-word.
std::string QuebraCadaLinha(const std::string& bloco) {
    // Splits at CR LF, wraps one line at a time and puts the CR LF back. For "a", CR LF, "b" the
    // first pass takes "a" and moves p to 3; the second finds no line end, takes "b" and returns.
    // A block that ends in CR LF has an empty last piece, so its ending is kept and none is added.
    // The text must be one byte per column: in UTF-8 "Parâmetros" is 11 bytes for 10 columns.
    std::string r;
    for (size_t p = 0;;) {
        const size_t fim = bloco.find("\r\n", p);
        r += QuebraTextoEmLinhas(bloco.substr(p, fim == std::string::npos ? fim : fim - p));
        if (fim == std::string::npos) return r;
        r += "\r\n";
        p = fim + 2;
    }
}

}  // namespace

// Builds the report from the record alone, with no printer or database call. Blocks after the
// first open with CR LF. Where the previous block ended on an answer with no line end, that CR LF
// only closes the line; where it ended with one, it makes a blank line. Moving a block or changing
// its ending therefore shifts the spacing around it.
std::vector<std::string> CQHAcessoECF::BlocosParametrizacao(const CQHDadosMestreFilial& m) {
    const std::string n = "\r\n";
    auto sn = [](int v) { return GetNomeSimNao(v); };
    std::vector<std::string> b;
    b.push_back("--- Parâmetros de configuração do PAF-ECF ---" + n);
    b.push_back(n + "Todas as parametrizações relacionadas neste" + n +
                "relatório são de configuração inacessível ao" + n +
                "usuário do PAF-ECF. A ativação ou não destes" + n +
                "parâmetros é determinada pela unidade federada" + n +
                "e somente pode ser feita pela intervenção da" + n +
                "empresa desenvolvedora do PAF-ECF." + n);
    // The profiles served are fixed text; only the configured profile and the answer about
    // pre-sales come from the record.
    b.push_back(n + "Perfis Atendidos" + n + "W, X, Y, Z, ND" + n + n + "Perfil configurado" + n +
                GetNomePerfil(m.GetConfiguracaoPAF_Perfil()) + n +
                "Realizar Registro de Pré-venda:" + n + "(REQUISITO IV – Item 2)" + n +
                sn(m.GetConfiguracaoPAF_EmitePV()));
    // The DAV equipment is answered with a name from GetNomeTipoEquipamentoEmissor, since it is a
    // kind of equipment and not a yes or no.
    b.push_back(n + "Permitir Imprimir Código de Barras na Pré-Venda:" + n +
                "(REQUISITO V - Item 11)" + n + sn(m.GetConfiguracaoPAF_ImprimirCodBarrasPV()) +
                n + n + "Possibilidade de impressão de DAV:" + n + "(REQUISITO VI – Item 1)" + n +
                sn(m.GetConfiguracaoPAF_EmiteDAV()) + n + n +
                "Equipamento para impressão de DAV:" + n + "(REQUISITO IV – Item 3 e 4)" + n +
                GetNomeTipoEquipamentoEmissor(m.GetConfiguracaoPAF_EquipamentoEmissorDAV()));
    b.push_back(n + "Registro de lançamento de mesa ou conta cliente:" + n +
                "(REQUISITO IV – Item 5)" + n + sn(m.GetConfiguracaoPAF_RegistroContaCliente()) +
                n + n + "PAF-ECF com MINAS LEGAL (p/ estado MG):" + n + "(Requisito IX – Item 2)" +
                n + sn(m.GetConfiguracaoPAF_MinasLegal()));
    b.push_back(n + "PAF-ECF com CUPOM MANIA (p/ estado RJ):" + n + "(Requisito IX – Item 2a)" +
                n + sn(m.GetConfiguracaoPAF_CupomMania()) + n + n +
                "PAF com NOTA LEGAL para Distrito Federal, e quando" + n +
                "incluído no programa de concessão de créditos:" + n +
                "(Requisito IX – Item 2b)" + n + sn(m.GetConfiguracaoPAF_NotaLegal()));
    b.push_back(n + "PAF-ECF com PARAÍBA LEGAL (p/ estado PB):" + n + "(Requisito IX – Item 2c)" +
                n + sn(m.GetConfiguracaoPAF_ParaibaLegal()) + n + n +
                "PAF para estabelecimentos situados no Distrito Federal," + n +
                "quando imprimir no Cupom Fiscal o CPF ou CNPJ do" + n + "adquirente:" + n +
                "(Requisito X)" + n + sn(m.GetConfiguracaoPAF_ImprimeCPF_CNPJ_Adquirente()));
    // Ends on the price query heading without an answer. Items a, b and c in the next block answer
    // it, so the two blocks must stay together and in this order.
    b.push_back(n + "Troco cartão para supermercado, minimercado e mercado" + n +
                "no estado de SC:" + n + "(Requisito XVI - Item 4 - Alínea a1)" + n +
                sn(m.GetConfiguracaoPAF_TrocoCartao()) + n + n +
                "Tela para consulta de preço permite:" + n + "(REQUISITO XX – Item 1)" + n);
    b.push_back(n + "a) Totalização dos valores da lista de itens:" + n +
                sn(m.GetConfiguracaoPAF_ConsultaPrecoTotalizacao()) + n + n +
                "b) Transformação das informações digitadas em" + n + "registro de pré-venda:" +
                n + sn(m.GetConfiguracaoPAF_ConsultaPrecoPV()) + n + n +
                "c) A utilização das informações digitadas para" + n +
                "impressão de Documento Auxiliar de Vendas:" + n +
                sn(m.GetConfiguracaoPAF_ConsultaPrecoDAV()));
    b.push_back(n + "Executa recomposição de GT se tiver ocorrido" + n + "incremento do CRO?:" + n +
                "(REQUISITO XXIV – Item 7)" + n + sn(m.GetConfiguracaoPAF_RecomporGT()) + n + n +
                "Controle de Encerrantes:" + n + "(REQUISITO XXV – Item 1)" + n +
                sn(m.GetConfiguracaoPAF_Encerrantes()));
    b.push_back(n + "Informar Nota Manual Tela Diversa" + n + "(Req. XXVIII - Item 7)" + n +
                sn(m.GetConfiguracaoPAF_NotaManualTelaDiversa()) + n + n +
                "Informar Nota Manual Tela Cupom" + n + "(Req. XXVIII - Item 8)" + n +
                sn(m.GetConfiguracaoPAF_NotaManualTelaCupom()));
    b.push_back(n + "Requisito específico para postos de combustíveis:" + n + "(BLOCO II)" + n +
                sn(m.GetConfiguracaoPAF_PostosCombustiveis()) + n + n +
                "Requisito para bares, restaurantes e similares:" + n + "(BLOCO III)" + n +
                sn(m.GetConfiguracaoPAF_BaresRestaurantes()));
    b.push_back(n + "Requisito para farmácia de manipulação:" + n + "(BLOCO IV)" + n +
                sn(m.GetConfiguracaoPAF_FarmaciaManipulacao()) + n + n +
                "Emissão de DAV-OS para oficina de conserto, hotéis e similares:" + n +
                "(REQUISITO LI - Item 1)" + n + sn(m.GetConfiguracaoPAF_EmiteDAVOS()));
    // This title is 73 columns wide, so QuebraCadaLinha breaks it after "oficina de", at its last
    // blank before column 48. Long titles can thus be written here in one piece.
    b.push_back(n + "Emissão de conta de cliente para oficina de conserto, hotéis e similares:" +
                n + "(REQUISITO LII - Item 1)" + n + sn(m.GetConfiguracaoPAF_EmiteContaCliente()) +
                n + n + "Requisito para transporte de passageiros:" + n + "(BLOCO VI)" + n +
                sn(m.GetConfiguracaoPAF_TransportePassageiros()));
    b.push_back(n + "Requisito para Posto de pedágio:" + n + "(BLOCO VII)" + n +
                sn(m.GetConfiguracaoPAF_PostoPedagio()) + n + n +
                "Requisito para estacionamento, Motéis e similares:" + n + "(BLOCO VIII)" + n +
                sn(m.GetConfiguracaoPAF_EstacionamentoMoteis()));
    b.push_back(n + "Requisito para Prest. Serv. Cinemas, espetáculos e similares:" + n +
                "(BLOCO IX)" + n + sn(m.GetConfiguracaoPAF_PrestServCinemasEspetaculos()));
    // Columns are counted on the printer's one-byte text.
    for (auto& bloco : b) bloco = QuebraCadaLinha(TextoImpressora::ParaCp1252(bloco));
    return b;
}

// Reads the branch record afresh instead of using m_mestreFilial, but finds it through m_emissor,
// so the ECF record must be loaded first.
bool CQHAcessoECF::ImprimeParametrizacao() {
    // An unread record prints as all zero.
    CQHDadosMestreFilial mestre;
    GetConexoes()->LeMestreFilial(m_emissor.GetPonteiroFilial(), &mestre, 1);
    using Tipo = CQHInformacoesSistema::QHTipoRelatorioGerencial;
    if (!AbrirRelatorioGerencial(27, Tipo::RelatorioParametrosConfiguracao)) return false;
    // The index must be looked up with the same report type the report was opened with, as the
    // text is sent to that index.
    const uint16_t indice = GetIndiceRelatorioGerencial(Tipo::RelatorioParametrosConfiguracao);
    std::vector<std::string> blocos = BlocosParametrizacao(mestre);
    // The last parameter block ends on an answer with no line end; this extra block closes that
    // line.
    blocos.push_back("\r\n");
    for (const auto& bloco : blocos) {
        // Blocks go out one by one in order, and the first one refused stops the printing with the
        // driver's error.
        if (!m_conexao->UsaRelatorioGerencial(bloco, indice, false)) return SetErroImpressora();
    }
    m_conexao->FecharRelatorioGerencial();
    return true;
}
