/*
 * Checks what the two export dialogs collect, packs it into the generator's parameter record and
 * runs the coupon or product generator, chosen by the type given at construction. Gera does not
 * call the checks, so a dialog has to run them first, and SetPonteiroExportacao must have named
 * the layout, as the pointer starts at 0. Failures inside Gera meet at one place, which reads the
 * connections' last error.
 */
#include "vbtelas/menufiscal/LogicaGerarExportacao.h"

#include <memory>

#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/fiscais/QHGeradorArquivoExportacaoCupom.h"
#include "vbnucleo/fiscais/QHGeradorArquivoExportacaoProduto.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosExportacao.h"
#include "vbnucleo/registros/T_Lista.h"

static_assert(sizeof(LogicaGerarExportacao::Parametros) == 48);

LogicaGerarExportacao::Recusa LogicaGerarExportacao::ValidaDatas(uint32_t dataInicial,
                                                                 uint32_t dataFinal) {
    // An empty final date is also below any initial one, so this test must precede the next, or
    // 354 would show as 148. Equal dates pass.
    if (dataInicial != 0 && dataFinal == 0) return {354, IDC_DATA_FINAL};
    if (dataInicial != 0 && dataFinal < dataInicial) return {148, IDC_DATA_FINAL};
    if (dataInicial == 0 && dataFinal != 0) return {353, IDC_DATA_INICIAL};
    return {};
}

LogicaGerarExportacao::Recusa LogicaGerarExportacao::ValidaPerifericos(uint32_t filial,
                                                                       uint32_t tabela) {
    // When both are empty, only the branch is reported.
    if (filial == 0) return {102, IDC_FILIAL_PERIFERICO};
    if (tabela == 0) return {116, IDC_TABELA_PRECO};
    return {};
}

LogicaGerarExportacao::Parametros LogicaGerarExportacao::ParametrosCupom(uint32_t filial,
                                                                         uint32_t ecf,
                                                                         uint32_t dataInicial,
                                                                         uint32_t dataFinal) {
    Parametros p{};
    p.Parametro[0] = filial;
    p.Parametro[1] = ecf;
    p.Parametro[2] = dataInicial;
    p.Parametro[3] = dataFinal;
    return p;
}

LogicaGerarExportacao::Parametros LogicaGerarExportacao::ParametrosProduto(uint32_t filial,
                                                                           uint32_t tabela) {
    // Position 1 holds the price table here but the printer in the coupon record, and Gera cannot
    // tell them apart: the record must match the object's type.
    Parametros p{};
    p.Parametro[0] = filial;
    p.Parametro[1] = tabela;
    return p;
}

bool LogicaGerarExportacao::Gera(CQHBaseParaRotinas& dono, const Parametros& parametros,
                                 std::string& nome) {
    const bool cupom = m_tipo == Tipo::Cupom;
    T_Lista<CQHDadosExportacao> lista;
    const uint32_t ponteiro = static_cast<uint32_t>(m_ponteiro);
    if (dono.GetConexoes()->LePonteirosExportacao(1, &ponteiro, &lista, 0xffff) >= 0) {
        std::unique_ptr<CQHGeradorArquivoExportacaoBase> gerador;
        if (cupom)
            gerador = std::make_unique<CQHGeradorArquivoExportacaoCupom>();
        else
            gerador = std::make_unique<CQHGeradorArquivoExportacaoProduto>();
        gerador->SetConexoes(dono.GetConexoes());
        // The order of the conditions matters: GetRef(0) is reached only with a layout in the
        // list. An empty list takes the error path even though the read succeeded.
        if (gerador->Inicializa(dono.GetEmpresa(), dono.GetUsuario(), dono.GetNumeroSessao()) >=
                0 &&
            lista.GetQuantidade() > 0 && gerador->GerarArquivo(parametros, lista.GetRef(0))) {
            nome = gerador->GetNomeArquivo();
            return true;
        }
    }
    const CQHDadosErro& erro = *dono.GetConexoes()->GetUltimoErro();
    if (erro.GetCodigoErro() != 0) {
        MostraMensagem(static_cast<int32_t>(erro.GetCodigoErro()), MB_ICONWARNING);
        return false;
    }
    // No return follows because this call does not come back; the type selects the numbers and the
    // source name reported.
    ReportaErroFatal(static_cast<uint32_t>(erro.GetHr()), cupom ? 394823 : 394831,
                     static_cast<int32_t>(erro.GetCodigoServidor()),
                     cupom ? "QHGerarExportacaoCuponsDlg" : "QHGerarExportacaoPerifericosDlg",
                     cupom ? 125 : 115, __DATE__ " " __TIME__);
}
