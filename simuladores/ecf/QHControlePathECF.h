#pragma once
// Where the driver's fiscal file downloads go: one fixed file name per kind
// of file inside the output folder the caller names. Header-only: the system
// and the driver library each build it from this header.

#include <string>

class CQHControlePathECF {
public:
    enum ETipoArquivo {
        eTDMCotepe = 0,
        eLMFBinario = 1,
        eLMFCotepe = 2,
        // 3 is not used by the system.
        eMFDBinario = 4,
        eMFDCotepe = 5,
        eMFDEspelho = 6,
    };

    // The folder may end with "/"; an empty folder gives no paths at all.
    explicit CQHControlePathECF(const std::string& diretorio) : diretorio_(diretorio) {
        while (diretorio_.size() > 1 && diretorio_.back() == '/') diretorio_.pop_back();
    }

    const std::string& GetDiretorio() const { return diretorio_; }
    // The full path of a kind of file; empty for an unknown kind or no folder.
    std::string GetPath(ETipoArquivo tipo) const {
        std::string nome = GetNomeArquivo(tipo);
        if (nome.empty() || diretorio_.empty()) return {};
        return diretorio_ == "/" ? "/" + nome : diretorio_ + "/" + nome;
    }
    // The bare file name of a kind; empty for an unknown kind.
    static const char* GetNomeArquivo(ETipoArquivo tipo) {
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

private:
    std::string diretorio_;
};
