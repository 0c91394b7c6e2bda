#pragma once
// The files of one emulated printer in its folder, named by serial number:
// "<serie>.estado" (the kept state), "<serie>_bobina.txt" (the printed tape),
// "<serie>.mfd" (the detail tape, one document a line), "<serie>.controle"
// (test and demo controls waiting to be applied) and "<serie>.trava" (the
// lock that serialises commands across processes). A command appends tape
// and detail tape first and then commits the state, which records their
// lengths; a crash in between is undone by cutting them back on next load.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "simuladores/ecf/EstadoECF.h"
#include "simuladores/ecf/ImpressoraFiscal.h"

class ArmazemECF {
public:
    ArmazemECF(std::string pasta, std::string serie);

    const std::string& Pasta() const { return pasta_; }
    const std::string& Serie() const { return serie_; }
    std::string ArquivoEstado() const { return pasta_ + "/" + serie_ + ".estado"; }
    std::string ArquivoBobina() const { return pasta_ + "/" + serie_ + "_bobina.txt"; }
    std::string ArquivoMFD() const { return pasta_ + "/" + serie_ + ".mfd"; }
    std::string ArquivoControle() const { return pasta_ + "/" + serie_ + ".controle"; }
    std::string ArquivoTrava() const { return pasta_ + "/" + serie_ + ".trava"; }
    // Where the downloads are written.
    std::string PastaArquivos() const { return pasta_ + "/arquivos"; }

    // Reads the state, or builds a new printer with `novo` when there is
    // none yet; 0 or an error number. The caller holds the printer's lock:
    // temporary state files left by a process killed mid-rewrite are
    // removed here, where no other process can be writing one.
    uint32_t Carrega(EstadoECF& estado, const std::function<void(EstadoECF&)>& novo);
    // Appends the output and saves the state; 0 or an error number.
    uint32_t Confirma(EstadoECF& estado, const SaidaECF& saida);
    // Applies and removes the control file; true when the state changed.
    bool AplicaControle(EstadoECF& estado, int64_t relogioSistema);
    // Every document of the detail tape, oldest first.
    bool LeMFD(std::vector<DocumentoMFD>& documentos) const;

private:
    void RemoveTemporariosAbandonados() const;

    std::string pasta_, serie_;
};
