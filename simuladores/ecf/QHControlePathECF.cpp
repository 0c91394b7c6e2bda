/*
 * Joins a folder with the fixed file name of a fiscal file kind to give its full path. The
 * constructor cleans the folder once, and GetPath relies on that form when it adds the separator.
 */
#include "simuladores/ecf/QHControlePathECF.h"

// Trailing slashes are dropped, but the size test keeps a lone "/", so the root does not turn into
// an empty folder, which would give no paths.
CQHControlePathECF::CQHControlePathECF(const std::string& diretorio) : diretorio_(diretorio) {
    while (diretorio_.size() > 1 && diretorio_.back() == '/') diretorio_.pop_back();
}

const char* CQHControlePathECF::GetNomeArquivo(ETipoArquivo tipo) {
    switch (tipo) {
        case eTDMCotepe:
            return "TDM_Cotepe.txt";
        case eLMFBinario:
            return "LMF.bin";
        case eLMFCotepe:
            return "LMF_Cotepe.txt";
        case eMFDBinario:
            return "MFD.bin";
        case eMFDCotepe:
            return "MFD_Cotepe.txt";
        case eMFDEspelho:
            return "MFD_Espelho.txt";
    }
    return "";
}

std::string CQHControlePathECF::GetPath(ETipoArquivo tipo) const {
    std::string nome = GetNomeArquivo(tipo);
    if (nome.empty() || diretorio_.empty()) return {};
    // The root already ends in a slash: "/" gives "/MFD.bin", while "/saida" gives
    // "/saida/MFD.bin".
    return diretorio_ == "/" ? "/" + nome : diretorio_ + "/" + nome;
}
