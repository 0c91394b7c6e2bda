#pragma once
// The version check of a local base ("QHVERSAO.DAT" against the versions of
// this build) and the writes of the version record. Build it, set Replicado,
// Inicializa with company, user and session, call one operation, destroy it.

#include <cstdint>
#include <functional>

#include "vbnucleo/arquivos/RegVersao.h"
#include "vbnucleo/registros/QHDadosInfVersao.h"
#include "vbnucleo/registros/ZVInicializador.h"

class CQHControleConversao : public CZVInicializador {
public:
    CQHControleConversao() = default;
    ~CQHControleConversao() override;
    CQHControleConversao(const CQHControleConversao&) = delete;
    CQHControleConversao& operator=(const CQHControleConversao&) = delete;

    // Fills info (VersaoBaseDados, NecessitaConversao) from the stored record.
    // 0x800407BE when a group is newer than this build; engine codes
    // | 0x80040000 (a missing file gives 0x80043EB7). When only the base
    // version differs the record is refreshed here.
    long VerificaVersao(_REG_QH_INF_VERSAOPS* info);
    // Stores base version 5 and today as the last conversion, and brings up
    // to this build's version the groups that no conversion step rewrites
    // (their layout never changed). Creates the file when missing.
    long AtualizaArquivoVersao();
    // Stores one group version (index 0 to 7; any other index stores only
    // the dates), today as the last conversion and, when unset, as the
    // creation day. For the conversion steps.
    long GravaVersaoGrupo(int32_t indice, uint16_t versao);

    // Works on the local replicated base instead of the company's data folder.
    bool Replicado = false;

protected:
    long OnInicializa() override { return 0; }
    long OnFinaliza() override { return 0; }

private:
    // Opens the version file read-write (creating it), reads record 0,
    // lets altera change it and writes it back.
    long AlteraRegistroVersao(const std::function<void(REG_QH_VERSAO&)>& altera);
};
