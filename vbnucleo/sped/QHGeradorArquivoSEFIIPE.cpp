#include "vbnucleo/sped/QHGeradorArquivoSEFIIPE.h"

#include "vbnucleo/acesso/LiberaListas.h"
#include "vbnucleo/acesso/QHBufferDados.h"

CQHGeradorArquivoSEFIIPE::CQHGeradorArquivoSEFIIPE() = default;

CQHGeradorArquivoSEFIIPE::~CQHGeradorArquivoSEFIIPE() { LiberaLista(&m_posicoes); }

std::string CQHGeradorArquivoSEFIIPE::GetNomeArquivo() {
    const std::string pasta = GetDiretorioDestino();
    return pasta.empty() ? std::string() : pasta + "/SEFIIPE.txt";
}

bool CQHGeradorArquivoSEFIIPE::GerarArquivo(REG_QH_FILTRO_SEF filtro) {
    m_filial = filtro.PonteiroFilial;
    m_dataInicial = filtro.DataInicial;
    m_dataFinal = filtro.DataFinal;
    GetConexoes()->GetUltimoErro()->Limpar();
    GetConexoes()->GetUltimoErro()->SetAviso(384, 0);
    return false;
}
