/*
 * Fills the details of one till from its monitoring record. A tree selection clears the old
 * details, searches by ECF pointer and passes the first record found to SetDados, which follows
 * the ECF to its branch and then fills the dates and the grid rows. Clearing comes first on each
 * path, so a failed or empty search leaves blanks and not the data of the previous till. The
 * public fields hold the result, ready for display.
 */
#include "vbtelas/cadastros/LogicaMonitoramentoSincronizacao.h"

#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/registros/QHDadosEmissorECF.h"
#include "vbnucleo/registros/QHDadosFilial.h"

using L = LogicaMonitoramentoSincronizacao;

_REG_QH_FILTRO_MONITORAMENTO_SINCRONIZACAOPS L::Filtro(uint32_t ecf) {
    _REG_QH_FILTRO_MONITORAMENTO_SINCRONIZACAOPS filtro{};
    filtro.PonteiroECF = ecf;
    return filtro;
}

void L::Limpar() {
    ecf = 0;
    filial = 0;
    caixa = 0;
    municipio.clear();
    serial.clear();
    uf.clear();
    dataSincronizacao.clear();
    horaSincronizacao.clear();
    dataMapa.clear();
    versoes.RemoveTodos();
}

long L::Seleciona(bool temItem, bool temFilhos, uint32_t dadoItem, CQHBufferDados* conexoes) {
    Limpar();
    // Only a leaf with a value is a till; the other selections succeed with status 0 and ask the
    // server nothing.
    if (!temItem || temFilhos || dadoItem == 0) return 0;
    T_Lista<CQHDadosMonitoramentoSincronizacao> lista;
    const long status = conexoes->BuscaMonitoramentoSincronizacao(Filtro(dadoItem), &lista);
    if (status < 0) return status;
    // An empty result is no error: the details stay cleared and the status goes back as it came.
    if (lista.GetQuantidade() > 0) SetDados(lista.GetRef(0), conexoes);
    return status;
}

void L::SetDados(const CQHDadosMonitoramentoSincronizacao& registro, CQHBufferDados* conexoes) {
    // Also needed when SetDados is called directly, because SetDadosGrid appends its rows; without
    // it a second record would leave 18 rows instead of 9.
    Limpar();
    ecf = registro.GetPonteiroECF();
    CQHDadosEmissorECF emissor;
    // If the ECF cannot be read, filial stays 0 from Limpar, so the branch read below is skipped
    // too and only the dates and grid are filled.
    if (ecf != 0 && conexoes->LeBufferEmissorECF(ecf, &emissor, 0) >= 0) {
        filial = emissor.GetPonteiroFilial();
        caixa = emissor.GetNroCaixa();
        serial = emissor.GetNumeroSerial();
    }
    CQHDadosFilial dadosFilial;
    if (filial != 0 && conexoes->LeBufferFilial(filial, &dadosFilial) >= 0) {
        municipio = dadosFilial.GetCidade();
        uf = dadosFilial.GetEstado();
    }
    SetDataHoraUltimaSincronizacao(registro.GetDataAtualizacaoBaseCentral(),
                                   registro.GetHoraAtualizacaoBaseCentral());
    SetDataUltimoMapaResumo(registro.GetDataUltimoMovimento());
    SetDadosGrid(registro);
}

void L::SetDataHoraUltimaSincronizacao(uint32_t data, uint32_t hora) {
    // Half a stamp is not shown: 20260315 with time 0 clears both texts. A time of exactly
    // midnight is also 0 and therefore reads as missing.
    if (data != 0 && hora != 0) {
        const CQHDataEx quando(data, hora);
        dataSincronizacao = quando.FormataData("/");
        horaSincronizacao = quando.FormataHora(":");
    } else {
        dataSincronizacao.clear();
        horaSincronizacao.clear();
    }
}

void L::SetDataUltimoMapaResumo(uint32_t data) {
    dataMapa = data != 0 ? CQHDataEx(data).FormataData("/") : std::string();
}

void L::SetDadosGrid(const CQHDadosMonitoramentoSincronizacao& r) {
    // The order here is the row order of the grid, from clients in row 0 to the control files in
    // row 8.
    const CQHDadosVersaoCadastro linhas[] = {
        {"Clientes", r.GetDataAtualizacaoCliente(), r.GetHoraAtualizacaoCliente()},
        {"Vendedores", r.GetDataAtualizacaoVendedor(), r.GetHoraAtualizacaoVendedor()},
        {"Formas de Pagamento", r.GetDataAtualizacaoFormaPagto(), r.GetHoraAtualizacaoFormaPagto()},
        {"Condições de Pagamento", r.GetDataAtualizacaoCondicaoPagto(),
         r.GetHoraAtualizacaoCondicaoPagto()},
        {"Tabelas de Preço", r.GetDataAtualizacaoTabPrecos(), r.GetHoraAtualizacaoTabPrecos()},
        {"Produtos e Serviços", r.GetDataAtualizacaoProdServ(), r.GetHoraAtualizacaoProdServ()},
        {"ECFs", r.GetDataAtualizacaoECF(), r.GetHoraAtualizacaoECF()},
        {"Estoque", r.GetDataAtualizacaoEstoque(), r.GetHoraAtualizacaoEstoque()},
        {"Arquivos de Controle", r.GetDataAtualizacaoControle(), r.GetHoraAtualizacaoControle()},
    };
    for (const auto& linha : linhas) versoes.Adiciona(linha);
}

const std::vector<ColunaRegistro>& L::Colunas() {
    // The numbers 0, 1 and 2 beside the titles match the cases of TextoColuna, so a new column
    // needs a case there as well.
    static const std::vector<ColunaRegistro> colunas = {
        {"Cadastro", 0, 250, 3, 0},
        {"Data", 1, 80, 4, 0},
        {"Hora", 1, 80, 4, 0},
    };
    return colunas;
}

bool L::TextoColuna(const CQHDadosVersaoCadastro& r, int indice, std::string& texto) {
    switch (indice) {
        case 0:
            texto = r.GetNome();
            return true;
        case 1:
            // Does not test for zero, so a table without a date reads 00/00/0000 rather than
            // blank.
            texto = r.GetData().FormataData("/");
            return true;
        case 2:
            texto = r.GetData().FormataHora(":");
            return true;
        default:
            // An unknown column leaves texto as it was, so the caller must look at the result
            // before using the text.
            return false;
    }
}
