/*
 * Checks the dialog's inputs, keeps the list of chosen products and runs the generator that writes
 * the registers file. Gera does not repeat the checks, so the caller runs ValidaDados first. The
 * main decision in Gera is which connection the generator works on: its own to the server, or the
 * dialog's. That choice also decides whether a failed start is a warning or a fatal error.
 */
#include "vbtelas/menufiscal/LogicaRegistrosPAF.h"

#include <chrono>

#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/QHBaseParaRotinas.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbtelas/venda/QHArquivoRegistrosPAFAdaptador.h"

namespace {

// One function object shared by the whole process; as a local static it is built at its first use,
// whatever the order of registration and query.
std::function<bool()>& SessaoServidor() {
    static std::function<bool()> disponivel;
    return disponivel;
}

}  // namespace

bool LogicaRegistrosPAF::DataValida(uint32_t data) {
    // The digits are split arithmetically: 20270229 gives year 2027, month 2, day 29, which ok()
    // refuses because 2027 is not a leap year.
    const std::chrono::year_month_day dia{std::chrono::year(static_cast<int>(data / 10000)),
                                          std::chrono::month(data / 100 % 100),
                                          std::chrono::day(data % 100)};
    return data != 0 && dia.ok();
}

LogicaRegistrosPAF::Recusa LogicaRegistrosPAF::ValidaDados(uint32_t filial, uint32_t dataInicial,
                                                           uint32_t dataFinal) {
    if (filial == 0) return {129, IDC_FILIAL};
    // As yyyymmdd numbers the dates compare in calendar order. Equal dates pass as a period of one
    // day, and a bad initial date also sends the focus to the final date.
    if (!DataValida(dataInicial) || !DataValida(dataFinal) || dataFinal < dataInicial)
        return {109, IDC_DATA_FINAL};
    return {};
}

REG_QH_PARAMETROS_REGISTROS_PAF LogicaRegistrosPAF::Parametros(uint32_t filial,
                                                               uint32_t dataInicial,
                                                               uint32_t dataFinal) {
    REG_QH_PARAMETROS_REGISTROS_PAF p{};
    p.PonteiroFilial = filial;
    p.DataInicial = dataInicial;
    p.DataFinal = dataFinal;
    return p;
}

bool LogicaRegistrosPAF::Adiciona(uint32_t produto) {
    if (produto == 0) {
        MostraMensagem(160, MB_ICONWARNING);
        return false;
    }
    m_produtos.Adiciona(produto);
    return true;
}

bool LogicaRegistrosPAF::Remove(int linha) {
    if (linha < 0 || linha >= m_produtos.GetQuantidade()) {
        MostraMensagem(161, MB_ICONWARNING);
        return false;
    }
    m_produtos.Deletar(linha);
    return true;
}

bool LogicaRegistrosPAF::Gera(CQHBaseParaRotinas& dono, uint32_t filial, uint32_t dataInicial,
                              uint32_t dataFinal, std::string& nome) {
    REG_QH_PARAMETROS_REGISTROS_PAF parametros = Parametros(filial, dataInicial, dataFinal);
    CQHGeradorArquivoRegistrosPAF gerador;
    // The session test is asked only when the dialog works on the local base; a dialog already
    // connected elsewhere keeps its connection.
    const bool servidor = dono.GetConexoes()->EhConexaoLocal() && SessaoServidorDisponivel();
    if (servidor)
        gerador.SetBaseLocal(false);
    else
        gerador.SetConexoes(dono.GetConexoes());
    // The connection has to be chosen before this call, which starts the generator on it.
    const long r = gerador.Inicializa(dono.GetEmpresa(), dono.GetUsuario(), dono.GetNumeroSessao());
    if (r < 0 && servidor) {
        // The server may have gone since the check: a warning, not the end
        // of the till.
        MostraMensagemTexto(TIPO_MENSAGEM_AVISO, CQHArquivoRegistrosPAFAdaptador::MotivoDoErro(
                                                     *gerador.GetConexoes()->GetUltimoErro()));
        return false;
    }
    // Only a failure on the dialog's own connection gets here, since the server case has returned
    // above.
    if (r < 0)
        ReportaErroFatal(static_cast<uint32_t>(r), 403822, 1151, "QHMenuFiscalRegistrosPAFDlg", 106,
                         __DATE__ " " __TIME__);
    // An empty list goes as null, which stands for the total stock; a filled one limits the stock
    // part to its products.
    const T_Lista<uint32_t>* produtos = m_produtos.GetQuantidade() > 0 ? &m_produtos : nullptr;
    if (!gerador.GerarArquivo(parametros, produtos)) {
        MostraMensagem(
            static_cast<int32_t>(gerador.GetConexoes()->GetUltimoErro()->GetCodigoErro()),
            MB_ICONWARNING);
        return false;
    }
    // The name is assigned only on success, so after a failure the caller's string is unchanged.
    nome = gerador.GetNomeArquivo();
    return true;
}

void LogicaRegistrosPAF::DefineSessaoServidor(std::function<bool()> disponivel) {
    // An empty function withdraws the registration.
    SessaoServidor() = std::move(disponivel);
}

bool LogicaRegistrosPAF::SessaoServidorDisponivel() {
    // Calling an empty std::function throws, so the first operand covers the case where nothing
    // was registered.
    return SessaoServidor() && SessaoServidor()();
}
