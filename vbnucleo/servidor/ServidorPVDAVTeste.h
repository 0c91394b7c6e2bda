/*
 * Builds documents, saves them through a real server object and reads the resulting records back
 * from the data files. A test takes a server from ServidorPV, shapes a document from Documento and
 * ItemPV, and stores it with GravaPV, which flattens it through PVDAVPS for the length of the
 * call. The record readers take a position, which PosicaoPV can extract from a returned key.
 */
#pragma once
// Fixture of the pre-sale / DAV server tests: the coupon tests' company,
// bases and test back end, with documents built as record objects and
// flattened for the server.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "vbnucleo/arquivos/RegPVDAV.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/servidor/CupomTeste.h"
#include "vbnucleo/servidor/ServidorPVDAV.h"

// A document in the server's interface form, with its arrays freed on destruction.
class PVDAVPS {
public:
    // The initializer of dados has zeroed it before this body runs, so CopiarPara starts from a
    // clean structure.
    explicit PVDAVPS(const CQHDadosPVDAV& documento) { documento.CopiarPara(&dados); }
    ~PVDAVPS() { CQHDadosPVDAV::LiberaCopia(dados); }
    // A copy would share the same arrays, and both destructors would free them.
    PVDAVPS(const PVDAVPS&) = delete;
    PVDAVPS& operator=(const PVDAVPS&) = delete;
    _REG_QH_PVDAVPS dados{};
};

class PVDAVTeste : public CupomTeste {
protected:
    static constexpr uint32_t kMes = 202612;  // the month of the fake clock

    // The base is chosen before Inicializa runs. A failed start is reported, but the server is
    // still returned.
    std::unique_ptr<CServidorPVDAV> ServidorPV(bool local = false) {
        auto servidor = std::make_unique<CServidorPVDAV>();
        servidor->SetBaseLocal(local);
        EXPECT_EQ(servidor->Inicializa(kEmpresa, kUsuario, 1), 0);
        return servidor;
    }

    // Quantities and prices are raw CY values in units of 1/10000: 20000 means 2 pieces, and the
    // price of 50000 means 5.
    static CQHDadosPVDAVItem ItemPV(uint32_t produto, char tipo, int64_t quantidade,
                                    uint8_t situacao = 0) {
        CQHDadosPVDAVItem item;
        item.SetPonteiroProdutoServicoChave(produto);
        item.SetTipoProdutoServico(static_cast<uint8_t>(tipo));
        item.SetQuantidade(Moeda(quantidade));
        item.SetVlrUnitario(Moeda(50000));
        item.SetSituacaoItem(situacao);
        return item;
    }

    // A pending document of branch kFilial with two products.
    static CQHDadosPVDAV Documento(uint8_t tipo = CQHDadosPVDAV::kTipoPV,
                                   uint32_t filial = kFilial) {
        CQHDadosPVDAV documento;
        documento.SetTipoPVDAV(tipo);
        documento.SetPonteiroFilial(filial);
        documento.SetPonteiroCliente(9);
        documento.SetSituacao(CQHDadosPVDAV::kSituacaoPendente);
        // Matches the two items below: 2 pieces and 1 piece at 5 each make 15, stored as 150000.
        documento.SetVlrTotalAPagar(Moeda(150000));
        documento.AdicionaItem(ItemPV(11, 'P', 20000));
        documento.AdicionaItem(ItemPV(12, 'P', 10000));
        // Service order data goes to this type alone; the plate and repair kind searches depend on
        // its values.
        if (tipo == CQHDadosPVDAV::kTipoDAVOS) {
            CQHDadosPVDAVInfoOS info;
            info.SetPonteiroEquipamento(4);
            info.SetTipoItemConserto(4);
            info.SetPlaca("ABC1D23");
            documento.AdicionaInfoOS(info);
        }
        return documento;
    }

    // Stores a document and returns its key.
    uint64_t GravaPV(CServidorPVDAV& servidor, const CQHDadosPVDAV& documento, uint64_t chave = 0,
                     long esperado = 0) {
        PVDAVPS ps(documento);
        // Key 0 stores a new document; another key names the stored document this one replaces.
        ps.dados.ChaveCompostaPVDAV = chave;
        uint64_t resultado = 0;
        EXPECT_EQ(servidor.Grava(chave, ps.dados, &resultado), esperado);
        return resultado;
    }

    // The prefix QHPV and month 202612 give QHPV202612.DAT, in the replicated base if local is set
    // and in the data base otherwise.
    std::string ArquivoMes(const std::string& prefixo, uint32_t mes = kMes,
                           bool local = false) const {
        const std::string nome = prefixo + std::to_string(mes) + ".DAT";
        return local ? Replicado(nome) : Dados(nome);
    }
    REG_QH_PVDAV CabecalhoPV(uint32_t posicao, uint32_t mes = kMes) {
        return Le<REG_QH_PVDAV>(ArquivoMes("QHPV", mes), posicao);
    }
    REG_QH_PVDAV_ITEM ItemGravado(uint32_t posicao) {
        return Le<REG_QH_PVDAV_ITEM>(ArquivoMes("QHPI"), posicao);
    }
    REG_QH_PVDAV_CTRL Contador(uint32_t posicao) {
        return Le<REG_QH_PVDAV_CTRL>(Dados("QHPVDAVC.DAT"), posicao);
    }
    // Writes the counter file with the given records (a zero header first).
    void DefineContadores(std::initializer_list<REG_QH_PVDAV_CTRL> contadores) {
        // The zero record fills position 0, so the first counter given is the one Contador(1)
        // reads.
        std::string bytes(sizeof(REG_QH_PVDAV_CTRL), '\0');
        for (const REG_QH_PVDAV_CTRL& c : contadores) {
            bytes.append(reinterpret_cast<const char*>(&c), sizeof c);
        }
        Grava(Dados("QHPVDAVC.DAT"), bytes);
    }
    static REG_QH_PVDAV_CTRL Ctrl(int64_t ultimo, uint32_t filial, uint8_t tipos) {
        REG_QH_PVDAV_CTRL c{};
        c.UltimoNumeroSequencial = ultimo;
        c.PonteiroFilial = filial;
        c.TiposPVDAV = tipos;
        return c;
    }
    // The position sits in 30 bits above the lowest 14: position 2 is stored as 2 << 14 = 32768,
    // and the shift brings back 2. The mask drops the bits above it.
    static uint32_t PosicaoPV(uint64_t chave) {
        return static_cast<uint32_t>((chave >> 14) & 0x3FFFFFFF);
    }
};
