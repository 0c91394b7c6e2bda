#pragma once
// Where the driver's fiscal file downloads go: one fixed file name per kind
// of file inside the output folder the caller names.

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
    explicit CQHControlePathECF(const std::string& diretorio);

    const std::string& GetDiretorio() const { return diretorio_; }
    // The full path of a kind of file; empty for an unknown kind or no folder.
    std::string GetPath(ETipoArquivo tipo) const;
    // The bare file name of a kind; empty for an unknown kind.
    static const char* GetNomeArquivo(ETipoArquivo tipo);

private:
    std::string diretorio_;
};
